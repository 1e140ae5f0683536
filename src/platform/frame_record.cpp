// The frame record's queries, in the engine's shared core: what the headless
// tests look up in the frames they were shown; the program has no use for it.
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
