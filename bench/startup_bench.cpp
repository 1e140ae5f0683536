// Start-up to the first title frame on the headless engine: the engine
// started, the display set up, the 53 pictures loaded and the frames
// presented up to the first that shows the title (frame 3).
//
// The first start in a process also pays for the font lookup (fontconfig,
// whose answer the engine keeps for later starts) and SDL's first use, as a
// launch of the program does: ColdStartToFirstTitleFrame runs once and is
// meant to be run in a fresh process (scripts/measure-startup.sh does, five
// times). StartToFirstTitleFrame repeats the start in one process.
#include "app/main_loop.h"
#include "platform/headless.h"
#include "state/program_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int FirstTitleFrame = 3; // set-up, loading, then the title's first pass

// The pictures are in Images/ beside the benchmark, wherever it is run from.
void EnterProgramFolder() {
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
}

// The program from its start until it has presented the first title frame.
void StartOnce(benchmark::State& state) {
    ResetProgramState();
    auto session = std::make_unique<HeadlessSession>(
        Script().MoveTo(20, 20).Frames(FirstTitleFrame + 1), HeadlessOptions{.keepFrames = 1});
    RunHeadless([] { RunProgram(); });
    state.PauseTiming();
    if (session->FramesPresented() != FirstTitleFrame + 1 ||
        session->Frames().back().Sprite(1) == nullptr) {
        state.SkipWithError("the title's first frame was not presented");
    }
    session.reset(); // the engine's shut-down is not part of the start
    state.ResumeTiming();
}

void ColdStartToFirstTitleFrame(benchmark::State& state) {
    EnterProgramFolder();
    for (auto _ : state) {
        StartOnce(state);
    }
}
BENCHMARK(ColdStartToFirstTitleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartToFirstTitleFrame(benchmark::State& state) {
    EnterProgramFolder();
    for (auto _ : state) {
        StartOnce(state);
    }
}
BENCHMARK(StartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

} // namespace
