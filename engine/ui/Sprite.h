#pragma once

#include <string>

#include "engine/assets/SerializerFwd.h"
#include "engine/core/Color.h"

namespace engine {

// The built-in picture set, drawn in code at any size. Icons fit a square centred in the rect.
enum class SpriteShape {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Coin,
    Star,
    Soldier,
    Lock,
    Arrow, // points right; rotate the element for other directions
    Check,
    Cross,
    Gear,
    Hand, // a pointing hand, finger up
    Speed,
    Capacity,
    Flag,
};

// Which picture an image shows and how. In data either a shape name ("Coin") or an object of
// these fields.
struct Sprite {
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 0.0f; // canvas units, RoundedRect
    float ringWidth = 0.25f;   // fraction of the radius, Ring
    Color tint = Color::white();

    static Sprite Of(SpriteShape shape, float cornerRadius = 0.0f) {
        Sprite sprite;
        sprite.shape = shape;
        sprite.cornerRadius = cornerRadius;
        return sprite;
    }
    bool isIcon() const { return shape >= SpriteShape::Coin; }
};

template <> struct Serializer<Sprite>;

} // namespace engine
