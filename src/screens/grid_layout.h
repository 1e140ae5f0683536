// The grid screen's controls and fixed sprites that more than one step of
// its frame uses.
#pragma once

#include "screens/controls.h"

constexpr Rect StepByStepSwitchRect{1065, 1260, 451, 499};
constexpr Rect SearchButtonRect{1065, 1260, 402, 450};

constexpr int SpriteStepByStepSwitch = 32;
constexpr int ImageStepByStepOff = 12;
constexpr int ImageStepByStepOn = 13;
constexpr int StepByStepSwitchX = 1065;
constexpr int StepByStepSwitchY = 452;

constexpr int SpriteStartMarker = 28;
constexpr int SpriteFinishMarker = 29;

// Cell pictures are cellSizeMode x 10 + one of these.
constexpr int CellImageEmpty = 25;
constexpr int CellImageWall = 26;
constexpr int CellImageStart = 27;
constexpr int CellImageFinish = 28;
constexpr int CellImageRoad = 29;
constexpr int CellImageClosed = 30;
constexpr int CellImageCurrent = 31;
constexpr int CellImageOpen = 32;

// The fixed sprites of the grid screen are numbered below this.
constexpr int GridScreenSpriteEnd = 60;
