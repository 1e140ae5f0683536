// The panel's texts: the cell-size caption, the digits on the size and
// speed buttons, the hover texts of the bottom bar and the start and finish
// coordinates. Texts last one frame, so they are drawn in every frame.
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "state/program_state.h"

namespace {

struct HoverText {
    Rect rect;
    int x, y;
    const char* text;
};
constexpr HoverText HoverTexts[] = {
    {DetailedSwitchRect, 840, 738, "Detailed"}, {GridLinesSwitchRect, 910, 738, "Grid"},
    {InfoButtonRect, 960, 738, "Info"},         {GridExitButtonRect, 1010, 738, "Exit"},
    {SmallButtonRect, 146, 738, "Small"},       {BigButtonRect, 203, 738, "Big"},
};

constexpr const char* Digits[4] = {"1", "2", "3", "4"};

void DrawDigitsOn(const Rect (&rects)[4]) {
    for (int i = 0; i < 4; ++i) {
        DrawTextAt(rects[i].left + DigitOffsetX, rects[i].top + DigitOffsetY, Digits[i]);
    }
}

} // namespace

void PanelTexts() {
    DrawTextAt(CellSizeCaptionX, CellSizeCaptionY, "Set Cell Size");
    DrawTextAt(SmallButtonRect.left + DigitOffsetX, SmallButtonRect.top + DigitOffsetY, "1");
    DrawTextAt(BigButtonRect.left + DigitOffsetX, BigButtonRect.top + DigitOffsetY, "2");
    for (const HoverText& hover : HoverTexts) {
        if (MouseInRect(hover.rect) == 1) {
            DrawTextAt(hover.x, hover.y, hover.text);
        }
    }
    DrawDigitsOn(SearchSpeedRects);
    DrawDigitsOn(PathSpeedRects);
    // An unplaced start or finish shows as 0.
    DrawNumberAt(ColumnNumberX, StartNumbersY, program.startColumn);
    DrawNumberAt(RowNumberX, StartNumbersY, program.startRow);
    DrawNumberAt(ColumnNumberX, FinishNumbersY, program.finishColumn);
    DrawNumberAt(RowNumberX, FinishNumbersY, program.finishRow);
}
