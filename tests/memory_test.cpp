// This program replaces the allocator, to count allocations and to make them fail.
#include "host/linked.h"
#include "tests/support/Editor.h"

#include <cstdlib>
#include <new>

using namespace host;

namespace {

// The field allocations counts attempts, failed ones too, and so numbers them from 0; bytesAsked
// does not shrink when a block is freed.
struct Heap {
    long allocations = 0;
    long liveBlocks = 0;
    std::size_t bytesAsked = 0;
    long failFrom = -1; ///< this allocation and all later ones fail
} heap;

/// Runs something with memory for only so many allocations. Says whether that was enough.
bool withMemoryFor(long count, const auto& action) {
    // With 10 allocations so far and a count of 2, numbers 10 and 11 succeed and 12 fails. The
    // failed one still counts, so allocations reaches 13, over the limit of 12. The action must
    // not throw, or failFrom stays set.
    const long limit = heap.failFrom = heap.allocations + count;
    action();
    heap.failFrom = -1;
    return heap.allocations <= limit;
}

} // namespace

void* operator new(std::size_t size) {
    const long number = heap.allocations++;
    if (heap.failFrom >= 0 && number >= heap.failFrom)
        throw std::bad_alloc();
    ++heap.liveBlocks;
    heap.bytesAsked += size;
    return std::malloc(size);
}

void operator delete(void* block) noexcept {
    if (block)
        --heap.liveBlocks;
    std::free(block);
}

// The sized form has to count too, or blocks freed through it would seem leaked.
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

TEST_CASE("nothing that the audio thread calls allocates, even with the editor open") {
    Editor editor;
    editor.switchOn(48000);
    Stereo sound = noise(4096);
    std::array channels = sound.channels();
    std::int32_t noEvents = 0;

    // The buffers above are allocated before the counting starts, so the difference covers the
    // calls in the loop alone.
    const long before = heap.allocations;
    for (int index = 0; index < kParameterCount; ++index) {
        editor.set(index, editor.get(index) / 2);
        editor.tempoAt = index % 2 ? 0 : 900'000;
        editor.send(kEvents, 0, 0, &noEvents);
        editor.process(kReplacing, channels.data(), channels.data(), 4096);
        editor.process(kAccumulating, channels.data(), channels.data(), 4096);
    }
    CHECK(heap.allocations - before == 0);
}

TEST_CASE("a running effect holds its four lines and little else") {
    const std::size_t before = heap.bytesAsked;
    const Plugin plugin;
    plugin.switchOn(48000);
    // Four lines of one second each are 768000 bytes. The 4096 has to cover everything else,
    // blocks already freed included.
    CHECK(heap.bytesAsked - before < sizeof(float) * 4 * 48000 + 4096);
}

TEST_CASE("without memory the entry gives null and leaks nothing") {
    const Callback anyHost = [](void*, std::int32_t, std::int32_t, std::intptr_t, void*, float) {
        return std::intptr_t{1};
    };
    void* record = nullptr;
    long count = 0;
    // Each round allows one allocation more, so each allocation in turn is the first to fail.
    for (const long live = heap.liveBlocks;
         !withMemoryFor(count, [&] { record = marrowtideMain(anyHost); }); ++count) {
        CHECK(record == nullptr);
        CHECK(heap.liveBlocks == live);
    }
    CHECK(count > 0);
    REQUIRE(record != nullptr);
    // No Plugin owns this record, so the test closes it itself, through the function pointer at
    // byte 8.
    static_cast<Callback*>(record)[1](record, kClose, 0, 0, nullptr, 0);
}

TEST_CASE("without memory a switch-on leaves the dry sound passing") {
    const Stereo sound = noise(2000);
    for (long lines = 0; lines < 4; ++lines) {
        const Plugin plugin;
        plugin.switchOn(500);
        // The effect already runs at 500, so the failure comes while it is moving from working
        // lines to new ones.
        REQUIRE_FALSE(withMemoryFor(lines, [&] { plugin.switchOn(1000); }));
        CHECK(plugin.render(sound) == sound);
        plugin.switchOn(1000);
        CHECK(plugin.render(sound) != sound);
    }
}

TEST_CASE("without memory the editor stays closed and leaks nothing") {
    Editor editor(Editor::closed);
    std::intptr_t answer = 0;
    long count = 0;
    for (const long live = heap.liveBlocks;
         !withMemoryFor(count, [&] { answer = editor.openEditor(); }); ++count) {
        CHECK(answer == 0);
        CHECK_FALSE(editor.hasChild());
        CHECK(heap.liveBlocks == live);
        // Clearing keeps the capacity, so areas from failed rounds do not pile up until the vector
        // has to allocate during an attempt.
        editor.invalid.clear();
    }
    CHECK(count > 0);
    CHECK(answer == 1);
    editor.closeEditor();
    CHECK_FALSE(editor.hasChild());
}
