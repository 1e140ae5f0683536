// One title frame per main-loop pass: place the three sprites again, the
// buttons following the pointer, and act on a click once it is released.
#include "screens/title_screen.h"

#include "app/program_state.h"
#include "platform/engine.h"
#include "screens/controls.h"

namespace {

constexpr int SpriteTitleBackground = 1;
constexpr int SpriteShowButton = 2;
constexpr int SpriteExitButton = 4;

constexpr int ImageTitleBackground = 1;
constexpr int ImageShowOutside = 2;
constexpr int ImageShowInside = 3;
constexpr int ImageExitOutside = 4;
constexpr int ImageExitInside = 5;

constexpr Rect ShowButtonRect{553, 706, 273, 326};
constexpr Rect ExitButtonRect{553, 706, 356, 409};

} // namespace

int32_t TitleMenu() {
    PlaceSprite(SpriteTitleBackground, 0, 0, ImageTitleBackground);

    if (MouseInRect(ShowButtonRect) == 1) {
        PlaceSprite(SpriteShowButton, ShowButtonRect.left, ShowButtonRect.top, ImageShowInside);
        if (GetMouseButtons() == MouseLeft) {
            WaitForRelease();
            DeleteTitleSprites();
            return StateGrid;
        }
    } else {
        PlaceSprite(SpriteShowButton, ShowButtonRect.left, ShowButtonRect.top, ImageShowOutside);
    }

    if (MouseInRect(ExitButtonRect) == 1) {
        PlaceSprite(SpriteExitButton, ExitButtonRect.left, ExitButtonRect.top, ImageExitInside);
        if (GetMouseButtons() == MouseLeft) {
            WaitForRelease();
            DeleteTitleSprites();
            return StateExit;
        }
    } else {
        PlaceSprite(SpriteExitButton, ExitButtonRect.left, ExitButtonRect.top, ImageExitOutside);
    }

    return StateTitle;
}

void DeleteTitleSprites() {
    DeleteSprite(SpriteTitleBackground);
    DeleteSprite(SpriteShowButton);
    DeleteSprite(SpriteExitButton);
}
