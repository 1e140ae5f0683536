// The side panel and the bottom bar, first two steps of the frame: clicks
// change the settings, then every sprite of the panel is placed again with
// the picture its setting calls for. The grid geometry of the frame is
// chosen here, and a change of cell size asks for a grid reset.
#include "app/program_state.h"
#include "platform/engine.h"
#include "screens/grid_frame.h"
#include "screens/grid_layout.h"
#include "screens/panel_layout.h"

namespace {

constexpr int SpriteBackground = 1;
constexpr int SpriteSmallButton = 2;
constexpr int SpriteBigButton = 3;
constexpr int SpriteWallTool = 4;
constexpr int SpriteStartTool = 5;
constexpr int SpriteFinishTool = 6;
constexpr int SpriteSearchSpeedFirst = 7; // 7 to 10
constexpr int SpritePathSpeedFirst = 11;  // 11 to 14
constexpr int SpriteGridLinesSwitch = 25;
constexpr int SpriteGridLines = 26;
constexpr int SpriteInfoPanel = 27;
constexpr int SpriteDetailedSwitch = 56;

constexpr int ImageMapSmall = 8;
constexpr int ImageMapBig = 9;
constexpr int ImageGridSmall = 10;
constexpr int ImageGridBig = 11;
constexpr int ImageChoiceOff = 14;
constexpr int ImageChoiceOn = 15;
constexpr int ImageGridLinesOn = 30;
constexpr int ImageGridLinesOff = 31;
constexpr int ImageInfoPanel = 34;
constexpr int ImageDetailedOff = 56;
constexpr int ImageDetailedOn = 57;

constexpr int PrioritySpeedButton = 2;
constexpr int PriorityGridLines = 4;
constexpr int PriorityInfoPanel = 6;

struct ToolSprite {
    int sprite;
    int y;
    int32_t tool;
    int imageOff, imageOn;
};
constexpr ToolSprite ToolSprites[] = {
    {SpriteWallTool, 50, ToolWall, 16, 17},
    {SpriteStartTool, 98, ToolStart, 18, 19},
    {SpriteFinishTool, 146, ToolFinish, 20, 21},
};

// The captions and buttons that always show the same picture.
struct FixedSprite {
    int sprite;
    int x, y;
    int image;
};
constexpr FixedSprite FixedSprites[] = {
    {15, 1065, 220, 22}, // search speed caption
    {16, 1065, 315, 23}, // path speed caption
    {17, 1065, 402, 24}, // search
    {18, 1065, 500, 25}, // delete search
    {19, 1065, 550, 26}, // delete path
    {20, 1065, 600, 27}, // delete walls
    {21, 1065, 650, 28}, // delete all but walls
    {22, 1065, 700, 29}, // delete all
    {23, 950, 690, 32},  // information
    {24, 1000, 690, 33}, // exit
};

void CellSizeChangeTest() {
    if (previousCellSizeMode != cellSizeMode) {
        gridResetPending = 1;
        previousCellSizeMode = cellSizeMode;
    }
}

// The background and the geometry follow the chosen size; the Small button
// is handled before the Big one.
struct CellSizeChoice {
    int32_t mode;
    int sprite;
    Rect rect;
    int background;
    GridGeometry geometry;
};
constexpr CellSizeChoice CellSizeChoices[] = {
    {CellSizeSmall, SpriteSmallButton, SmallButtonRect, ImageMapSmall, SmallGeometry},
    {CellSizeBig, SpriteBigButton, BigButtonRect, ImageMapBig, BigGeometry},
};

void PlaceCellSizeBlock(GridFrame& frame) {
    for (const CellSizeChoice& choice : CellSizeChoices) {
        if (cellSizeMode == choice.mode) {
            PlaceSprite(SpriteBackground, 0, 0, choice.background);
            frame.geometry = choice.geometry;
            PlaceSprite(choice.sprite, choice.rect.left, choice.rect.top, ImageChoiceOn);
            CellSizeChangeTest();
        } else {
            PlaceSprite(choice.sprite, choice.rect.left, choice.rect.top, ImageChoiceOff);
        }
    }
}

void PlaceSpeedButtons(int firstSprite, const Rect (&rects)[4], int32_t speed) {
    for (int i = 0; i < 4; ++i) {
        PlaceSprite(firstSprite + i, rects[i].left, rects[i].top,
                    speed == i + 1 ? ImageChoiceOn : ImageChoiceOff);
    }
}

void PlaceGridLines() {
    if (gridLinesOn == 1) {
        PlaceSprite(SpriteGridLinesSwitch, GridLinesSwitchRect.left, GridLinesSwitchRect.top,
                    ImageGridLinesOn);
        if (cellSizeMode == CellSizeSmall) {
            SetSpritePriority(SpriteGridLines, PriorityGridLines);
            PlaceSprite(SpriteGridLines, GridLeft, GridTop, ImageGridSmall);
        }
        if (cellSizeMode == CellSizeBig) {
            SetSpritePriority(SpriteGridLines, PriorityGridLines);
            PlaceSprite(SpriteGridLines, GridLeft, GridTop, ImageGridBig);
        }
    } else {
        PlaceSprite(SpriteGridLinesSwitch, GridLinesSwitchRect.left, GridLinesSwitchRect.top,
                    ImageGridLinesOff);
        DeleteSprite(SpriteGridLines);
    }
}

} // namespace

void PanelClicks() {
    if (Clicked(SmallButtonRect)) {
        cellSizeMode = CellSizeSmall;
    }
    if (Clicked(BigButtonRect)) {
        cellSizeMode = CellSizeBig;
    }
    if (Clicked(WallToolRect)) {
        editTool = ToolWall;
    }
    if (Clicked(StartToolRect)) {
        editTool = ToolStart;
    }
    if (Clicked(FinishToolRect)) {
        editTool = ToolFinish;
    }
    for (int i = 0; i < 4; ++i) {
        if (Clicked(SearchSpeedRects[i])) {
            searchSpeed = i + 1;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (Clicked(PathSpeedRects[i])) {
            pathSpeed = i + 1;
        }
    }
    FlipOnClick(StepByStepSwitchRect, stepByStep);
}

void PanelDrawing(GridFrame& frame) {
    PlaceCellSizeBlock(frame);

    for (const ToolSprite& tool : ToolSprites) {
        PlaceSprite(tool.sprite, WallToolRect.left, tool.y,
                    editTool == tool.tool ? tool.imageOn : tool.imageOff);
    }

    // Set before placing: a speed button created in this frame shows at
    // priority 0 until the next.
    for (int sprite = SpriteSearchSpeedFirst; sprite < SpritePathSpeedFirst + 4; ++sprite) {
        SetSpritePriority(sprite, PrioritySpeedButton);
    }
    PlaceSpeedButtons(SpriteSearchSpeedFirst, SearchSpeedRects, searchSpeed);
    PlaceSpeedButtons(SpritePathSpeedFirst, PathSpeedRects, pathSpeed);

    PlaceSprite(SpriteStepByStepSwitch, StepByStepSwitchX, StepByStepSwitchY,
                stepByStep == 0 ? ImageStepByStepOff : ImageStepByStepOn);
    PlaceSprite(SpriteDetailedSwitch, DetailedSwitchRect.left, DetailedSwitchRect.top,
                detailedView == 0 ? ImageDetailedOff : ImageDetailedOn);

    for (const FixedSprite& fixed : FixedSprites) {
        PlaceSprite(fixed.sprite, fixed.x, fixed.y, fixed.image);
    }

    FlipOnClick(DetailedSwitchRect, detailedView);
    FlipOnClick(GridLinesSwitchRect, gridLinesOn);
    PlaceGridLines();

    // No release wait: a button still held when Enter closes the panel opens
    // it again as soon as Enter is let go.
    if (Clicked(InfoButtonRect)) {
        HoldOverlayUntilEnter(SpriteInfoPanel, 25, 25, ImageInfoPanel, PriorityInfoPanel);
    }
}
