#pragma once

#include <atomic>
#include <thread>

namespace marrowtide {

/// Guards something that the audio thread uses and another thread sometimes frees. Its users never
/// wait: they are let in or turned away. Only the side that closes the gate waits. Starts closed.
class Gate {
public:
    /// One attempt to enter. If it is true, `close` does not return before it is gone. [any thread]
    class Pass {
    public:
        explicit Pass(Gate& gate) noexcept : gate(gate), counted(gate.isOpen) {
            // Look again once counted, or the gate could close unseen in between.
            if (counted)
                ++gate.inside;
            admitted = counted && gate.isOpen;
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() {
            if (counted)
                --gate.inside;
        }

        explicit operator bool() const noexcept { return admitted; }

    private:
        Gate& gate;
        bool counted;
        bool admitted;
    };

    void open() noexcept { isOpen = true; }

    /// Returns when nobody is inside.
    void close() noexcept {
        isOpen = false;
        while (inside > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<bool> isOpen = false;
    std::atomic<int> inside = 0;
};

} // namespace marrowtide
