// The sprite table: numbered sprites with a position, an image number and a
// priority, and the layering order in which a frame draws them (priority,
// then image number, then sprite number, each ascending).
#include "platform/engine_state.h"

#include <algorithm>
#include <climits>

namespace {

bool InRange(int sprite) {
    return sprite >= 1 && sprite <= SpriteLimit;
}

// One 64-bit key sorts by all three: priority in the high half (its sign bit
// flipped so negatives come first), then the image number (below 1024) and
// the sprite number (below 16384).
uint64_t LayerKey(int sprite, const SpriteSlot& slot) {
    const auto priority = uint64_t(uint32_t(slot.priority) ^ 0x80000000u);
    return priority << 32 | uint64_t(slot.image) << 14 | uint64_t(sprite);
}
static_assert(ImageLimit < 1024 && SpriteLimit < 16384);

void RebuildOrder() {
    std::vector<uint64_t> keys;
    keys.reserve(size_t(engine.spriteCount));
    for (int sprite = 1; sprite <= SpriteLimit; ++sprite) {
        if (engine.sprites[sprite].exists) {
            keys.push_back(LayerKey(sprite, engine.sprites[sprite]));
        }
    }
    std::sort(keys.begin(), keys.end());
    engine.order.clear();
    for (uint64_t key : keys) {
        engine.order.push_back(uint16_t(key & 0x3FFF));
    }
    engine.orderStale = false;
}

} // namespace

const Image* ImageAt(int image) {
    if (image < 1 || image > ImageLimit) {
        return nullptr;
    }
    return engine.images[image].get();
}

void SnapshotSprites(std::vector<DrawnSprite>& out) {
    if (engine.orderStale) {
        RebuildOrder();
    }
    out.clear();
    for (uint16_t sprite : engine.order) {
        const SpriteSlot& slot = engine.sprites[sprite];
        if (const Image* picture = ImageAt(slot.image)) {
            out.push_back({sprite, slot.x, slot.y, slot.image, slot.priority, picture});
        }
    }
}

void PlaceSprite(int sprite, int x, int y, int image) {
    if (!InRange(sprite)) {
        return;
    }
    SpriteSlot& slot = engine.sprites[sprite];
    if (!slot.exists) {
        if (ImageAt(image) == nullptr) {
            return; // nothing to show: no sprite is made
        }
        slot = {true, x, y, image, 0};
        ++engine.spriteCount;
        engine.orderStale = true;
        return;
    }
    if (image < 1 || image > ImageLimit) {
        image = 0; // names no image: the sprite shows nothing
    }
    if (slot.image != image) {
        slot.image = image;
        engine.orderStale = true;
    }
    slot.x = x;
    slot.y = y;
}

void DeleteSprite(int sprite) {
    if (!InRange(sprite) || !engine.sprites[sprite].exists) {
        return;
    }
    engine.sprites[sprite] = {};
    --engine.spriteCount;
    engine.orderStale = true;
}

void SetSpritePriority(int sprite, int priority) {
    if (!InRange(sprite) || !engine.sprites[sprite].exists) {
        return;
    }
    if (engine.sprites[sprite].priority != priority) {
        engine.sprites[sprite].priority = priority;
        engine.orderStale = true;
    }
}

int CheckSpriteExists(int sprite) {
    return InRange(sprite) && engine.sprites[sprite].exists ? 1 : 0;
}
