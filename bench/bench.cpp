// The cost of a frame, against the least that exact output could cost: one filter stage, each of
// whose steps has to wait for the one before.
#include "host/linked.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kRate = 48000;
constexpr std::array kBlockSizes{32, 512, 4096};

host::Stereo noise(std::size_t frames, float level) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> sample(-level, level);
    host::Stereo sound(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        sound.left[i] = sample(random);
        sound.right[i] = sample(random);
    }
    return sound;
}

/// Inlined, this keeps `s` in an integer register, and the round trip slows the floor by half.
[[gnu::noinline]] float oneStage(const std::vector<float>& block, float s) {
    for (const float x : block)
        s = static_cast<float>(s + double{0.9f} * (double{x} - s));
    return s;
}

void runFloor(benchmark::State& state) {
    const auto blockSize = static_cast<int>(state.range());
    const std::vector<float> block = noise(blockSize, 0.5f).left;
    float s = 0;
    while (state.KeepRunningBatch(blockSize))
        s = oneStage(block, s);
    benchmark::DoNotOptimize(s);
}

void runBlock(const host::Effect& effect, host::Stereo& input, host::Stereo& output) {
    effect.process(host::kReplacing, input.channels().data(), output.channels().data(),
                   static_cast<int>(input.frames()));
}

void runNoise(benchmark::State& state) {
    const auto blockSize = static_cast<int>(state.range());
    const host::Effect effect(marrowtideMain);
    effect.switchOn(kRate);
    host::Stereo input = noise(blockSize, 0.5f);
    host::Stereo output(blockSize);
    while (state.KeepRunningBatch(blockSize))
        runBlock(effect, input, output);
}

/// The last seconds of a tail, over and over, where it sinks through the smallest floats.
void runTail(benchmark::State& state) {
    const auto blockSize = static_cast<int>(state.range());
    const host::Effect effect(marrowtideMain);
    effect.switchOn(kRate);
    const host::Stereo whisper = noise(kRate, 1e-36f);
    host::Stereo silence(blockSize);
    host::Stereo output(blockSize);
    for (int framesLeft = 0; state.KeepRunningBatch(blockSize); framesLeft -= blockSize) {
        if (framesLeft <= 0) {
            state.PauseTiming();
            effect.render(whisper);
            framesLeft = 4 * kRate;
            state.ResumeTiming();
        }
        runBlock(effect, silence, output);
    }
}

void eachBlockSize(benchmark::internal::Benchmark* benchmark) {
    for (const int blockSize : kBlockSizes)
        benchmark->Arg(blockSize);
    benchmark->MinTime(0.2)->Repetitions(5);
}

BENCHMARK(runFloor)->Name("floor")->Apply(eachBlockSize);
BENCHMARK(runNoise)->Name("noise")->Apply(eachBlockSize);
BENCHMARK(runTail)->Name("tail")->Apply(eachBlockSize);

/// Prints one table, from the median time of each case.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                nanoseconds[std::stoi(run.run_name.args)][run.run_name.function_name] =
                    run.GetAdjustedCPUTime();
    }

    void Finalize() override {
        std::puts("Nanoseconds per frame at 48 kHz, and the ratio to the floor\n"
                  "block   floor           noise            tail");
        for (auto& [blockSize, times] : nanoseconds) {
            const double floor = times["floor"];
            std::printf("%5d  %6.2f", blockSize, floor);
            for (const char* signal : {"noise", "tail"})
                std::printf("  %6.2f (%.2fx)", times[signal], times[signal] / floor);
            std::puts("");
        }
    }

private:
    std::map<int, std::map<std::string, double>> nanoseconds; ///< by block size and signal
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
