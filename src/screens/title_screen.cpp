// One title frame per main-loop pass: place the three sprites again, the
// buttons following the pointer, and act on a click once it is released.
#include "screens/title_screen.h"

#include "app/program_state.h"
#include "platform/engine.h"
#include "screens/controls.h"

namespace {

constexpr int SpriteTitleBackground = 1;
constexpr int ImageTitleBackground = 1;

struct TitleButton {
    int sprite;
    Rect rect;
    int imageOutside, imageInside;
    int32_t next; // the screen state a click leads to
};
constexpr TitleButton TitleButtons[] = {
    {2, {553, 706, 273, 326}, 2, 3, StateGrid}, // Show
    {4, {553, 706, 356, 409}, 4, 5, StateExit}, // Exit
};

} // namespace

int32_t TitleMenu() {
    PlaceSprite(SpriteTitleBackground, 0, 0, ImageTitleBackground);
    // A hover does not skip the next button's test; only a click returns.
    for (const TitleButton& button : TitleButtons) {
        if (MouseInRect(button.rect) == 1) {
            PlaceSprite(button.sprite, button.rect.left, button.rect.top, button.imageInside);
            if (GetMouseButtons() == MouseLeft) {
                WaitForRelease();
                DeleteTitleSprites();
                return button.next;
            }
        } else {
            PlaceSprite(button.sprite, button.rect.left, button.rect.top, button.imageOutside);
        }
    }
    return StateTitle;
}

void DeleteTitleSprites() {
    DeleteSprite(SpriteTitleBackground);
    for (const TitleButton& button : TitleButtons) {
        DeleteSprite(button.sprite);
    }
}
