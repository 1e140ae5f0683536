// One grid-screen frame as the program makes it: GridScreen, then
// RefreshScreen on the headless engine with every frame composed, small
// cells (all 1,500 drawn), the grid lines on and the program's own pictures.
//
// The engine composes a frame only when it differs from the one before, so
// the changing cases alter the grid in every frame: one cell painted and
// erased in turn (what a user's drag costs), or the delete-walls button held
// with key 4 (a fresh batch of random walls every frame). The idle case
// shows what an unchanged frame costs. Goal: under 2 ms a changing frame.
#include "app/main_loop.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "screens/grid_screen.h"
#include "state/program_state.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>

namespace {

// The pictures are in Images/ beside the benchmark, wherever it is run from.
void EnterProgramFolder() {
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());
}

// The grid screen after its first frames, ready for the next one.
std::unique_ptr<HeadlessSession> OpenGridScreen(const Script& script) {
    EnterProgramFolder();
    ResetProgramState();
    auto session = std::make_unique<HeadlessSession>(script, HeadlessOptions{.keepFrames = 0});
    StartEngine();
    SetupDisplay();
    LoadAllImages();
    program.screenState = StateGrid;
    for (int i = 0; i < 3; ++i) {
        GridScreen(program.cellGrid, program.pathOrder);
        RefreshScreen();
    }
    return session;
}

// Pointer over no control and no cell.
Script Aside() {
    return Script().MoveTo(20, 700).Frames(INT_MAX);
}

void Report(benchmark::State& state, const HeadlessSession& session) {
    state.counters["sprites"] = double(session.SpriteCount());
}

void GridFrameOneCellChanging(benchmark::State& state) {
    auto session = OpenGridScreen(Aside());
    bool wall = false;
    for (auto _ : state) {
        wall = !wall;
        program.cellGrid[25][15] = wall ? CellWall : CellEmpty;
        GridScreen(program.cellGrid, program.pathOrder);
        RefreshScreen();
    }
    Report(state, *session);
}
BENCHMARK(GridFrameOneCellChanging)->Unit(benchmark::kMillisecond);

void GridFrameRandomWalls(benchmark::State& state) {
    auto session = OpenGridScreen(
        Script().MoveTo(1150, 625).Buttons(MouseLeft).Keys({ScanKey4}).Frames(INT_MAX));
    for (auto _ : state) {
        GridScreen(program.cellGrid, program.pathOrder);
        RefreshScreen();
    }
    Report(state, *session);
}
BENCHMARK(GridFrameRandomWalls)->Unit(benchmark::kMillisecond);

void GridFrameIdle(benchmark::State& state) {
    auto session = OpenGridScreen(Aside());
    for (auto _ : state) {
        GridScreen(program.cellGrid, program.pathOrder);
        RefreshScreen();
    }
    Report(state, *session);
}
BENCHMARK(GridFrameIdle)->Unit(benchmark::kMillisecond);

} // namespace
