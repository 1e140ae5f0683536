// The side panel and the bottom bar, first two steps of the frame: clicks
// change the settings, then every sprite of the panel is placed again with
// the picture its setting calls for. The grid geometry of the frame is
// chosen here, and a change of cell size asks for a grid reset.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "state/program_state.h"

namespace {

constexpr int PrioritySpeedButton = 2;
constexpr int PriorityGridLines = 4;
constexpr int PriorityInfoPanel = 6;

struct ToolSprite {
    int sprite;
    Rect rect;
    int32_t tool;
    int imageOff, imageOn;
};
constexpr ToolSprite ToolSprites[] = {
    {SpriteWallTool, WallToolRect, ToolWall, ImageWallTool, ImageWallToolOn},
    {SpriteStartTool, StartToolRect, ToolStart, ImageStartTool, ImageStartToolOn},
    {SpriteFinishTool, FinishToolRect, ToolFinish, ImageFinishTool, ImageFinishToolOn},
};

// The captions and buttons that always show the same picture.
struct FixedSprite {
    int sprite;
    int x, y;
    int image;
};
constexpr FixedSprite FixedSprites[] = {
    {SpriteSearchSpeedCaption, SearchSpeedCaptionX, SearchSpeedCaptionY, ImageSearchSpeedCaption},
    {SpritePathSpeedCaption, PathSpeedCaptionX, PathSpeedCaptionY, ImagePathSpeedCaption},
    {SpriteSearchButton, SearchButtonRect.left, SearchButtonRect.top, ImageSearchButton},
    {SpriteDeleteSearch, DeleteSearchRect.left, DeleteSearchRect.top, ImageDeleteSearch},
    {SpriteDeletePath, DeletePathRect.left, DeletePathRect.top, ImageDeletePath},
    {SpriteDeleteWalls, DeleteWallsRect.left, DeleteWallsRect.top, ImageDeleteWalls},
    {SpriteDeleteAllButWalls, DeleteAllButWallsRect.left, DeleteAllButWallsRect.top,
     ImageDeleteAllButWalls},
    {SpriteDeleteAll, DeleteAllRect.left, DeleteAllRect.top, ImageDeleteAll},
    {SpriteInfoButton, InfoButtonRect.left, InfoButtonRect.top, ImageInfoButton},
    {SpriteGridExitButton, GridExitButtonRect.left, GridExitButtonRect.top, ImageGridExitButton},
};

void CellSizeChangeTest() {
    if (program.previousCellSizeMode != program.cellSizeMode) {
        program.gridResetPending = 1;
        program.previousCellSizeMode = program.cellSizeMode;
    }
}

// The background and the geometry follow the chosen size; the Small button
// is handled before the Big one.
struct CellSizeChoice {
    int32_t mode;
    int sprite;
    Rect rect;
    int background;
    GridOnScreen geometry;
};
constexpr CellSizeChoice CellSizeChoices[] = {
    {CellSizeSmall, SpriteSmallButton, SmallButtonRect, ImageMapSmall, SmallGrid},
    {CellSizeBig, SpriteBigButton, BigButtonRect, ImageMapBig, BigGrid},
};

void PlaceCellSizeBlock(GridFrame& frame) {
    for (const CellSizeChoice& choice : CellSizeChoices) {
        if (program.cellSizeMode == choice.mode) {
            PlaceSprite(SpriteGridBackground, 0, 0, choice.background);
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
    if (program.gridLinesOn == 1) {
        PlaceSprite(SpriteGridLinesSwitch, GridLinesSwitchRect.left, GridLinesSwitchRect.top,
                    ImageGridLinesOn);
        if (program.cellSizeMode == CellSizeSmall) {
            SetSpritePriority(SpriteGridLines, PriorityGridLines);
            PlaceSprite(SpriteGridLines, GridLeft, GridTop, ImageGridSmall);
        }
        if (program.cellSizeMode == CellSizeBig) {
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
        program.cellSizeMode = CellSizeSmall;
    }
    if (Clicked(BigButtonRect)) {
        program.cellSizeMode = CellSizeBig;
    }
    if (Clicked(WallToolRect)) {
        program.editTool = ToolWall;
    }
    if (Clicked(StartToolRect)) {
        program.editTool = ToolStart;
    }
    if (Clicked(FinishToolRect)) {
        program.editTool = ToolFinish;
    }
    for (int i = 0; i < 4; ++i) {
        if (Clicked(SearchSpeedRects[i])) {
            program.searchSpeed = i + 1;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (Clicked(PathSpeedRects[i])) {
            program.pathSpeed = i + 1;
        }
    }
    FlipOnClick(StepByStepSwitchRect, program.stepByStep);
}

void PanelDrawing(GridFrame& frame) {
    PlaceCellSizeBlock(frame);

    for (const ToolSprite& tool : ToolSprites) {
        PlaceSprite(tool.sprite, tool.rect.left, tool.rect.top,
                    program.editTool == tool.tool ? tool.imageOn : tool.imageOff);
    }

    // Set before placing: a speed button created in this frame shows at
    // priority 0 until the next.
    for (int sprite = SpriteSearchSpeedFirst; sprite < SpritePathSpeedFirst + 4; ++sprite) {
        SetSpritePriority(sprite, PrioritySpeedButton);
    }
    PlaceSpeedButtons(SpriteSearchSpeedFirst, SearchSpeedRects, program.searchSpeed);
    PlaceSpeedButtons(SpritePathSpeedFirst, PathSpeedRects, program.pathSpeed);

    PlaceSprite(SpriteStepByStepSwitch, StepByStepSwitchX, StepByStepSwitchY,
                program.stepByStep == 0 ? ImageStepByStepOff : ImageStepByStepOn);
    PlaceSprite(SpriteDetailedSwitch, DetailedSwitchRect.left, DetailedSwitchRect.top,
                program.detailedView == 0 ? ImageDetailedOff : ImageDetailedOn);

    for (const FixedSprite& fixed : FixedSprites) {
        PlaceSprite(fixed.sprite, fixed.x, fixed.y, fixed.image);
    }

    FlipOnClick(DetailedSwitchRect, program.detailedView);
    FlipOnClick(GridLinesSwitchRect, program.gridLinesOn);
    PlaceGridLines();

    // No release wait: a button still held when Enter closes the panel opens
    // it again as soon as Enter is let go.
    if (Clicked(InfoButtonRect)) {
        HoldOverlayUntilEnter(SpriteInfoPanel, InfoPanelX, InfoPanelY, ImageInfoPanel,
                              PriorityInfoPanel);
    }
}
