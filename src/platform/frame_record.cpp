// The frame record's queries and comparison, in the engine's shared core:
// the core compares frames, the headless tests look things up in them.
#include "platform/frame_record.h"

const DrawnSprite* Frame::Sprite(int number) const {
    for (const DrawnSprite& sprite : sprites) {
        if (sprite.sprite == number) {
            return &sprite;
        }
    }
    return nullptr;
}

const DrawnText* Frame::Text(std::string_view wanted) const {
    for (const DrawnText& text : texts) {
        if (text.text == wanted) {
            return &text;
        }
    }
    return nullptr;
}

const DrawnText* Frame::TextAt(int x, int y) const {
    for (const DrawnText& text : texts) {
        if (text.x == x && text.y == y) {
            return &text;
        }
    }
    return nullptr;
}

int Frame::CountImage(int image) const {
    int count = 0;
    for (const DrawnSprite& sprite : sprites) {
        count += sprite.image == image ? 1 : 0;
    }
    return count;
}

bool SameDrawing(const Frame& a, const Frame& b) {
    return a.sprites == b.sprites && a.texts == b.texts && a.textsOverSprites == b.textsOverSprites;
}
