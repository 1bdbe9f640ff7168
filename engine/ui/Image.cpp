/*
 * Draws an image in layers: shadow, then shape, then outline. Shadow and shape go through one
 * routine that applies the fill cut, so a half-filled bar casts a half-filled shadow, while the
 * outline is stroked around the whole rectangle whatever the fill. Only the main shape gets the
 * gradient.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// Degrees for origins 0 to 3. The index is clamped, so an origin of 7 reads the last entry, 180,
// instead of running past the table.
float RadialStart(int origin) {
    static constexpr float kStarts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    return kStarts[static_cast<size_t>(std::clamp(origin, 0, 3))];
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::Draw(UiPainter& painter, const UiNode& node) const {
    const Color color = DrawColor(node) * sprite_.tint;
    // Zero fill stops here only when a fill method is set; with None the amount has no effect.
    if (color.a <= 0.0f || (fillMethod_ != FillMethod::None && fillAmount_ <= 0.0f)) {
        return;
    }
    const UiRect rect = preserveAspect || sprite_.isIcon() ? SpritePainter::IconBox(node.rect) : node.rect;
    if (shadowColor.a > 0.0f && shadowOffset.sqrMagnitude() > 0.0f) {
        Color shadow = shadowColor;
        // The shadow fades with the image: shadow alpha 0.5 at image alpha 0.5 gives 0.25.
        shadow.a *= color.a;
        DrawShape(painter, UiRect(rect.x + shadowOffset.x, rect.y + shadowOffset.y, rect.width, rect.height),
                  shadow, 0.0f);
    }
    DrawShape(painter, rect, color, gradient);
    if (outlineColor.a > 0.0f && outlineWidth > 0.0f && !sprite_.isIcon()) {
        Color outline = outlineColor;
        outline.a *= color.a;
        // The path runs half a line width inside the edge: a 100 by 40 rect with a width of 4
        // gives a 96 by 36 path starting 2 in.
        const float inset = outlineWidth * 0.5f;
        const UiRect inner(rect.x + inset, rect.y + inset, rect.width - outlineWidth,
                           rect.height - outlineWidth);
        std::vector<Vector2> points;
        if (sprite_.shape == SpriteShape::Circle || sprite_.shape == SpriteShape::Ring) {
            const float radius = std::min(inner.width, inner.height) * 0.5f;
            points = UiGeometry::CirclePoints(inner.center(), radius, painter.SegmentsFor(radius, 360.0f));
        } else {
            const float radius = sprite_.shape == SpriteShape::RoundedRect
                                     ? std::max(0.0f, sprite_.cornerRadius - inset)
                                     : 0.0f;
            points = UiGeometry::RoundedRectPoints(inner, radius, painter.SegmentsFor(radius, 90.0f));
        }
        painter.Stroke(points, true, outlineWidth, outline);
    }
}

void Image::DrawShape(UiPainter& painter, const UiRect& rect, const Color& color, float shade) const {
    switch (fillMethod_) {
    case FillMethod::None:
        painter.ClearClip();
        SpritePainter::Draw(painter, sprite_, rect, color, shade);
        return;
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        const bool fromMax = fillOrigin == 1;
        UiRect shape = rect;
        if (sprite_.shape == SpriteShape::RoundedRect) {
            // A rounded bar keeps its rounded end: it shortens down to its two end caps, and only
            // below that is it cut.
            const float radius = std::min(sprite_.cornerRadius, std::min(rect.width, rect.height) * 0.5f);
            const float full = axis == 0 ? rect.width : rect.height;
            // In a 200 by 20 bar with radius 10, fill 0.5 gives length 100; fill 0.05 asks for 10
            // but gets 20, and the clip, measured on the full rect, cuts it.
            const float length = std::max(full * fillAmount_, 2.0f * radius);
            if (axis == 0) {
                shape = UiRect(fromMax ? rect.xMax() - length : rect.xMin(), rect.y, length, rect.height);
            } else {
                shape = UiRect(rect.x, fromMax ? rect.yMax() - length : rect.yMin(), rect.width, length);
            }
        }
        painter.SetClip(UiGeometry::LinearFill(rect, axis, fromMax, fillAmount_));
        SpritePainter::Draw(painter, sprite_, shape, color, shade);
        painter.ClearClip();
        return;
    }
    case FillMethod::Radial360: {
        const float start = RadialStart(fillOrigin);
        if (sprite_.shape == SpriteShape::Ring) {
            painter.ClearClip();
            // A ring is cut by angle and needs no clip: 0.25 sweeps 90 degrees, negative when
            // clockwise. The shade is not used here.
            const float sweep = fillAmount_ * 360.0f;
            SpritePainter::DrawRingArc(painter, sprite_, rect, color, start, fillClockwise ? -sweep : sweep);
            return;
        }
        // The cut arrives as a list of regions, and the whole sprite is drawn once under each.
        for (ClipRegion& region : UiGeometry::RadialFill(rect.center(), start, fillClockwise, fillAmount_)) {
            painter.SetClip(std::move(region));
            SpritePainter::Draw(painter, sprite_, rect, color, shade);
        }
        painter.ClearClip();
        return;
    }
    }
}

} // namespace engine
