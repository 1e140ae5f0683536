// One pass of the main loop per presented frame: seed the random walls, run
// one frame of the current screen, present it, then look at how to go on.
#include "app/main_loop.h"

#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/grid_screen.h"
#include "screens/title_screen.h"
#include "state/program_state.h"

#include <cstdio>

int RunProgram() {
    if (!StartEngine()) {
        // Without a window there is nothing to show; say why instead of
        // ending as if all went well.
        std::fprintf(stderr, "path-search-visualiser: cannot start: %s\n",
                     EngineStartError().c_str());
        return 1;
    }
    MainLoop();
    return 0;
}

void MainLoop() {
    for (;;) {
        if (!CheckRunning()) {
            return;
        }
        SeedRandomGenerator(GetTimer());
        RunScreen(program.screenState);
        RefreshScreen();
        // Both tests look at the state this frame left, not the one it began in.
        if (program.screenState == StateTitle && TestEscapeKey() == 1) {
            return;
        }
        if (program.screenState == StateExit) {
            return;
        }
    }
}

void RunScreen(int32_t state) {
    switch (state) {
    case StateSetup:
        ScreenSetup();
        break;
    case StateLoad:
        ScreenLoad();
        break;
    case StateTitle:
        ScreenTitle();
        break;
    case StateGrid:
        GridScreen(program.cellGrid, program.pathOrder);
        break;
    default:
        break;
    }
}

void ScreenSetup() {
    SetupDisplay();
    program.screenState = StateLoad;
}

void ScreenLoad() {
    LoadAllImages();
    program.screenState = StateTitle;
}

void ScreenTitle() {
    program.screenState = TitleMenu();
}

void SetupDisplay() {
    SetManualRefresh();
    SetFrameRateLimit(0);
    SetTransparentColor(255, 0, 255);
    SetDisplayMode(ScreenWidth, ScreenHeight, 32);
    SetFullScreen();
    MaximizeWindow();
    DisableEscapeQuit();
    DrawSpritesFirst();
    SetInkColors(MakeColor(0, 0, 0), MakeColor(255, 0, 55));
}
