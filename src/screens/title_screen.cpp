// One title frame per main-loop pass: place the three sprites again, the
// buttons following the pointer, and act on a click once it is released.
#include "screens/title_screen.h"

#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "state/program_state.h"

namespace {

struct TitleButton {
    int sprite;
    Rect rect;
    int imageOutside, imageInside;
    int32_t next; // the screen state a click leads to
};
constexpr TitleButton TitleButtons[] = {
    {SpriteShowButton, ShowButtonRect, ImageShowButton, ImageShowButtonLit, StateGrid},
    {SpriteTitleExitButton, TitleExitButtonRect, ImageTitleExitButton, ImageTitleExitButtonLit,
     StateExit},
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
