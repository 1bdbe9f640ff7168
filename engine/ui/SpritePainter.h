#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiPainter;

// Draws the built-in sprites. Icons use shades of the one colour they are given (darker rims,
// lighter highlights), so any tint still reads as a finished picture.
class SpritePainter {
public:
    // gradient 0..1 lightens the top and darkens the bottom of the plain shapes.
    static void Draw(UiPainter& painter, const Sprite& sprite, const UiRect& rect, const Color& color,
                     float gradient);
    // A ring's arc only: from startDegrees (counter-clockwise from +x) over sweepDegrees (signed).
    static void DrawRingArc(UiPainter& painter, const Sprite& sprite, const UiRect& rect, const Color& color,
                            float startDegrees, float sweepDegrees);
    // The square an icon occupies inside rect.
    static UiRect IconBox(const UiRect& rect);
    static Color Shade(const Color& color, float factor);
    static Color Lighten(const Color& color, float amount);
};

} // namespace engine
