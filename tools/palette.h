// The one palette every picture is drawn from: a light blue-grey screen with
// white controls, one blue accent for what is chosen, and cell colours that
// stay light enough for the black numbers of the detailed view.
#pragma once

#include "canvas.h"

// Magenta is the transparent colour of the program's images.
constexpr Color ColorTransparent{255, 0, 255};

// Grid screen.
constexpr Color ColorScreen{226, 231, 238};
constexpr Color ColorCard{238, 242, 247};
constexpr Color ColorCardBorder{196, 204, 215};
constexpr Color ColorControl{255, 255, 255};
constexpr Color ColorControlBorder{158, 170, 187};
constexpr Color ColorInk{28, 36, 48};
constexpr Color ColorInkMuted{96, 108, 125};
constexpr Color ColorAccent{40, 104, 172};
constexpr Color ColorAccentLight{207, 225, 247};
constexpr Color ColorAccentBright{66, 134, 206};
constexpr Color ColorDanger{198, 62, 56};
constexpr Color ColorWarning{222, 146, 26};
constexpr Color ColorFrame{118, 131, 150};
constexpr Color ColorToggleOff{196, 204, 215};

// Title screen: the same hues, dark.
constexpr Color ColorNight{22, 32, 48};
constexpr Color ColorNightGrid{31, 44, 64};
constexpr Color ColorNightCard{30, 43, 63};
constexpr Color ColorNightCardBorder{58, 76, 103};
constexpr Color ColorNightInk{236, 241, 248};
constexpr Color ColorNightInkMuted{160, 177, 201};
constexpr Color ColorNightControl{44, 60, 86};
constexpr Color ColorNightControlHover{61, 80, 110};
constexpr Color ColorNightControlBorder{86, 106, 136};

// Cells.
constexpr Color ColorCellEmpty{248, 249, 251};
constexpr Color ColorCellWall{54, 64, 80};
constexpr Color ColorCellStart{70, 183, 165};
constexpr Color ColorCellFinish{250, 104, 58};
constexpr Color ColorCellRoad{246, 197, 64};
constexpr Color ColorCellClosed{177, 185, 236};
constexpr Color ColorCellOpen{125, 255, 180};
constexpr Color ColorCellCurrent{186, 122, 255};
constexpr Color ColorMark{255, 255, 255};
constexpr Color ColorGridLine{200, 208, 219};

// Corner radii shared by every control and card.
constexpr float RadiusControl = 6.0f;
constexpr float RadiusCard = 10.0f;
