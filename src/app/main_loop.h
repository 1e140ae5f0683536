// The program shell: the entry's body, the main loop and the screen states.
#pragma once

#include <cstdint>

// What main does: start the engine, run the main loop, return the exit code.
int RunProgram();
void MainLoop();
void RunScreen(int32_t state);
void ScreenSetup();
void ScreenLoad();
void ScreenTitle();
void SetupDisplay();
void LoadAllImages();
