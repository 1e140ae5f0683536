// The one record of a frame, in the engine's shared core: what the core builds
// and compares, what a backend presents, and what the headless one keeps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Image; // the engine's picture; opaque outside the engine

struct DrawnSprite {
    int sprite;
    int x, y;
    int image;
    int priority;
    // The picture the image number held when the frame began: valid while
    // the engine runs, never null in a frame the engine built (a sprite with
    // an empty image number draws nothing and is left out).
    const Image* picture = nullptr;
    bool operator==(const DrawnSprite&) const = default;
};

struct DrawnText {
    int x, y;
    std::string text;
    uint32_t color;
    bool operator==(const DrawnText&) const = default;
};

// A presented frame: the sprites drawn when it began and the texts drawn
// since. index and time are the headless engine's; the core leaves them 0.
struct Frame {
    int index = 0;                    // 0 for the first frame presented
    uint32_t time = 0;                // virtual clock at the present
    std::vector<DrawnSprite> sprites; // in drawing order
    std::vector<DrawnText> texts;     // in drawing order, over the sprites
    bool textsOverSprites = true;     // false before DrawSpritesFirst

    const DrawnSprite* Sprite(int number) const;
    const DrawnText* Text(std::string_view text) const; // first one with it
    const DrawnText* TextAt(int x, int y) const;
    int CountImage(int image) const; // sprites showing that image
};
