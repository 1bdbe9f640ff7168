#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position of its minimum corner and its size. Units are the caller's
// (canvas units in a rect transform's local space, screen pixels for screen rects), y up.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr UiRect() = default;
    constexpr UiRect(float xMin, float yMin, float w, float h) : x(xMin), y(yMin), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }

    static constexpr UiRect MinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

} // namespace engine
