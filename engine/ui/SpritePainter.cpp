/*
 * Builds every sprite from polygons, circles, rounded rects and strokes sent to a UiPainter. Draw
 * chooses by shape: the plain ones are built from the rect itself, and the icons get an IconFrame
 * that scales their design coordinates to the largest centred square. Each icon routine paints
 * back to front, so the order of its calls decides what stays visible. Nothing is kept between
 * calls.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// Icons are designed in a box from -1 to 1 on both axes, y up.
struct IconFrame {
    Vector2 centre;
    // Half the side of the icon's square, so a design length of 1 becomes this many units.
    float half = 1.0f;
    // With centre (50, 50) and half 20, the design point (0.5, -1) lands at (60, 30).
    Vector2 operator()(float x, float y) const { return centre + Vector2(x, y) * half; }
    // Lengths such as radii and line widths are scaled but not moved by the centre.
    float operator()(float length) const { return length * half; }
    UiRect Box(float x0, float y0, float x1, float y1) const {
        return UiRect::MinMax((*this)(x0, y0), (*this)(x1, y1));
    }
};

void RoundCapStroke(UiPainter& painter, const std::vector<Vector2>& points, float thickness,
                    const Color& color) {
    painter.Stroke(points, false, thickness, color);
    // A disc as wide as the stroke on each point rounds both the open ends and the corners between
    // segments.
    for (const Vector2& p : points) {
        painter.FillCircle(p, thickness * 0.5f, color);
    }
}

void DrawCoin(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color dark = SpritePainter::Shade(c, 0.7f);
    // The face is smaller than the dark disc and raised by 0.07, so the rim shows 0.19 below it
    // but only 0.05 above, which gives the coin its thickness.
    const Vector2 face = f(0.0f, 0.07f);
    painter.FillCircle(f(0.0f, 0.0f), f(1.0f), dark);
    painter.FillCircle(face, f(0.88f), c);
    painter.Stroke(UiGeometry::CirclePoints(face, f(0.64f), painter.SegmentsFor(f(0.64f), 360.0f)), true,
                   f(0.08f), SpritePainter::Shade(c, 0.82f));
    // The arc from 105 to 165 degrees puts the highlight on the upper left, between the inner ring
    // and the edge of the face.
    painter.StrokeArc(face, f(0.76f), 105.0f, 165.0f, f(0.09f), SpritePainter::Lighten(c, 0.55f));
    // A stamped "$" in the middle.
    const float size = f(1.05f);
    ImFont* font = painter.Font(true, size);
    const float width = painter.MeasureWidth(font, size, "$");
    // DrawText takes the top left corner of the text, so the sign starts half its width to the
    // left of the face's centre and about half its size above it.
    painter.DrawText(font, size, Vector2(face.x - width * 0.5f, face.y + size * 0.52f), "$",
                     SpritePainter::Shade(c, 0.72f));
}

// Returns ten points 36 degrees apart, starting straight up and going counter-clockwise. Even
// indices are outer tips and odd ones inner notches, an order DrawStar depends on.
std::vector<Vector2> StarPoints(const IconFrame& f, float outer, float inner, const Vector2& centre) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = (90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
        const float r = f(i % 2 == 0 ? outer : inner);
        points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

void DrawStar(UiPainter& painter, const IconFrame& f, const Color& c) {
    // A five-pointed star reaches 1 above its centre but only about 0.81 below, so it is lowered a
    // little to look centred in the square.
    const Vector2 centre = f(0.0f, -0.06f);
    const std::vector<Vector2> points = StarPoints(f, 1.0f, 0.46f, centre);
    std::vector<Vector2> pentagon;
    // The star is concave and cannot go to FillConvex whole. The five notches form a convex
    // pentagon, and each tip is added as a triangle.
    for (size_t i = 1; i < points.size(); i += 2) {
        pentagon.push_back(points[i]);
    }
    painter.FillConvex(pentagon, c);
    for (size_t i = 0; i < points.size(); i += 2) {
        const Vector2 tip = points[i];
        // Adding 9 modulo 10 is one step back with wrap-around: tip 0 takes notch 9. The step
        // forward needs no wrap, because the last tip is index 8.
        const Vector2 left = points[(i + 9) % 10];
        const Vector2 right = points[i + 1];
        // Reach into the pentagon so the pieces overlap instead of meeting at a seam.
        const std::vector<Vector2> triangle = {tip, left + (left - tip) * 0.15f,
                                               right + (right - tip) * 0.15f};
        painter.FillConvex(triangle, c);
    }
    // The outline follows all ten points and comes last, over the pieces of the fill.
    painter.Stroke(points, true, f(0.07f), SpritePainter::Shade(c, 0.72f));
}

void DrawSoldier(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color dark = SpritePainter::Shade(c, 0.68f);
    painter.FillRoundedRect(f.Box(-0.72f, -0.98f, 0.72f, -0.02f), f(0.42f), c);
    painter.FillRoundedRect(f.Box(-0.72f, -0.72f, 0.72f, -0.6f), f(0.02f), dark);
    painter.FillCircle(f(0.0f, 0.34f), f(0.33f), c);
    const std::vector<Vector2> helmet = UiGeometry::ArcPoints(f(0.0f, 0.42f), f(0.39f), 0.0f, 180.0f, 16);
    // The half disc is wider than the head, 0.39 against 0.33, so it covers the top of it. The bar
    // drawn next hides its flat lower edge at y = 0.42.
    painter.FillConvex(helmet, dark);
    painter.FillRoundedRect(f.Box(-0.52f, 0.36f, 0.52f, 0.48f), f(0.06f), dark);
}

void DrawLock(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color dark = SpritePainter::Shade(c, 0.68f);
    // Both legs of the shackle end at y = -0.1, below the body's top edge at 0.14, so the body has
    // to be drawn afterwards to hide the open ends.
    std::vector<Vector2> shackle = {f(-0.38f, -0.1f)};
    // The arc runs from 180 down to 0 degrees so that its points continue from the left leg to the
    // right one.
    for (const Vector2& p : UiGeometry::ArcPoints(f(0.0f, 0.28f), f(0.38f), 180.0f, 0.0f, 18)) {
        shackle.push_back(p);
    }
    shackle.push_back(f(0.38f, -0.1f));
    painter.Stroke(shackle, false, f(0.17f), SpritePainter::Shade(c, 0.8f));
    painter.FillRoundedRect(f.Box(-0.68f, -0.98f, 0.68f, 0.14f), f(0.16f), c);
    painter.FillCircle(f(0.0f, -0.36f), f(0.13f), dark);
    // The slot starts at the centre of the keyhole's disc and widens downwards, so the two join
    // without a gap.
    painter.FillConvex(
        std::vector<Vector2>{f(-0.07f, -0.72f), f(0.07f, -0.72f), f(0.05f, -0.36f), f(-0.05f, -0.36f)}, dark);
}

void DrawArrow(UiPainter& painter, const IconFrame& f, const Color& c) {
    // The shaft runs on to x = 0.15 while the head begins at 0.02, so the two overlap instead of
    // meeting at a seam.
    painter.FillConvex(
        std::vector<Vector2>{f(-0.85f, -0.22f), f(0.15f, -0.22f), f(0.15f, 0.22f), f(-0.85f, 0.22f)}, c);
    painter.FillConvex(std::vector<Vector2>{f(0.95f, 0.0f), f(0.02f, 0.72f), f(0.02f, -0.72f)}, c);
}

void DrawCheck(UiPainter& painter, const IconFrame& f, const Color& c) {
    // One stroke through three points; the disc on the middle one rounds the corner of the tick.
    RoundCapStroke(painter, {f(-0.62f, 0.02f), f(-0.2f, -0.42f), f(0.66f, 0.5f)}, f(0.28f), c);
}

void DrawCross(UiPainter& painter, const IconFrame& f, const Color& c) {
    RoundCapStroke(painter, {f(-0.58f, -0.58f), f(0.58f, 0.58f)}, f(0.28f), c);
    RoundCapStroke(painter, {f(-0.58f, 0.58f), f(0.58f, -0.58f)}, f(0.28f), c);
}

void DrawGear(UiPainter& painter, const IconFrame& f, const Color& c) {
    for (int i = 0; i < 8; ++i) {
        // The half-step offset of 22.5 degrees leaves gaps, not teeth, at the top, bottom and
        // sides.
        const float angle = (22.5f + 45.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
        const Vector2 along(std::cos(angle), std::sin(angle));
        const Vector2 side = Vector2::Perpendicular(along);
        const Vector2 centre = f(0.0f, 0.0f);
        // A tooth narrows from 0.17 to 0.13 on each side of its axis. Its root at 0.5 lies under
        // the body disc of radius 0.72, which covers the joint.
        painter.FillConvex(std::vector<Vector2>{centre + along * f(0.5f) - side * f(0.17f),
                                                centre + along * f(0.98f) - side * f(0.13f),
                                                centre + along * f(0.98f) + side * f(0.13f),
                                                centre + along * f(0.5f) + side * f(0.17f)},
                           c);
    }
    painter.FillCircle(f(0.0f, 0.0f), f(0.72f), c);
    // The hub is a darker disc painted on top, not a hole, so the background does not show through
    // it.
    painter.FillCircle(f(0.0f, 0.0f), f(0.3f), SpritePainter::Shade(c, 0.6f));
}

void DrawHand(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color rim = SpritePainter::Shade(c, 0.35f);
    // Drawn twice: a dark, slightly larger pass first, so the pointer stands out on any ground.
    for (int pass = 0; pass < 2; ++pass) {
        // Boxes grow by this much per side and corner radii with them, while the thumb's stroke
        // needs twice as much because its thickness counts both sides.
        const float grow = pass == 0 ? 0.08f : 0.0f;
        const Color colour = pass == 0 ? rim : c;
        // The finger's lower edge does not grow, since it ends inside the palm, which is painted
        // over it.
        painter.FillRoundedRect(f.Box(-0.16f - grow, -0.1f, 0.14f + grow, 0.98f + grow), f(0.15f + grow),
                                colour);
        painter.FillRoundedRect(f.Box(-0.5f - grow, -0.84f - grow, 0.5f + grow, 0.22f + grow),
                                f(0.24f + grow), colour);
        RoundCapStroke(painter, {f(-0.4f, -0.2f), f(-0.72f, 0.18f)}, f(0.26f + grow * 2.0f), colour);
    }
    // The cuff is drawn once, after both passes, so it has no dark rim and covers the bottom of
    // the palm.
    painter.FillRoundedRect(f.Box(-0.42f, -1.0f, 0.42f, -0.78f), f(0.05f), SpritePainter::Shade(c, 0.75f));
}

// Draws a lightning bolt. The stroke over its middle edge is 2 draw units wide at any canvas
// scale, and the lower limit of 0.01 prevents a division by zero.
void DrawSpeed(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Vector2 top = f(0.22f, 1.0f);
    const Vector2 left = f(-0.62f, -0.12f);
    const Vector2 middleLow = f(-0.02f, -0.12f);
    const Vector2 bottom = f(-0.16f, -1.0f);
    const Vector2 right = f(0.62f, 0.18f);
    const Vector2 middleHigh = f(0.05f, 0.18f);
    // The bolt is concave, so it is filled as two four-point halves that share the edge from
    // middleLow to middleHigh.
    painter.FillConvex(std::vector<Vector2>{top, left, middleLow, middleHigh}, c);
    painter.FillConvex(std::vector<Vector2>{middleLow, bottom, right, middleHigh}, c);
    // Covers the shared edge of the two halves.
    painter.Stroke(std::vector<Vector2>{middleLow, middleHigh}, false,
                   2.0f / std::max(0.01f, painter.drawUnitsPerLocal()), c);
}

void DrawCapacity(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color dark = SpritePainter::Shade(c, 0.7f);
    // The handle's ends at y = 0.64 lie under the body, which reaches up to 0.7 and is drawn next.
    painter.StrokeArc(f(0.0f, 0.64f), f(0.24f), 0.0f, 180.0f, f(0.11f), dark);
    painter.FillRoundedRect(f.Box(-0.64f, -0.96f, 0.64f, 0.7f), f(0.3f), c);
    // The flap repeats the body's sides, top edge and corner radius, so their outlines coincide at
    // the top.
    painter.FillRoundedRect(f.Box(-0.64f, 0.16f, 0.64f, 0.7f), f(0.3f), SpritePainter::Shade(c, 0.86f));
    painter.FillRoundedRect(f.Box(-0.4f, -0.76f, 0.4f, -0.2f), f(0.12f), dark);
    // The clasp runs from 0.04 to 0.3 and so straddles the flap's lower edge at 0.16.
    painter.FillRoundedRect(f.Box(-0.09f, 0.04f, 0.09f, 0.3f), f(0.04f), SpritePainter::Lighten(c, 0.5f));
}

void DrawFlag(UiPainter& painter, const IconFrame& f, const Color& c) {
    const Color dark = SpritePainter::Shade(c, 0.6f);
    painter.FillRoundedRect(f.Box(-0.66f, -1.0f, -0.52f, 0.92f), f(0.05f), dark);
    // The cloth starts at x = -0.53, just inside the pole's right edge at -0.52, so no gap opens
    // between them.
    painter.FillConvex(
        std::vector<Vector2>{f(-0.53f, 0.9f), f(0.82f, 0.72f), f(0.82f, 0.06f), f(-0.53f, 0.2f)}, c);
    painter.FillConvex(
        std::vector<Vector2>{f(-0.53f, 0.62f), f(0.82f, 0.5f), f(0.82f, 0.36f), f(-0.53f, 0.48f)},
        SpritePainter::Lighten(c, 0.35f));
    // The knob sits on the pole's middle line, x = -0.59, and covers its top end.
    painter.FillCircle(f(-0.59f, 0.94f), f(0.11f), SpritePainter::Lighten(dark, 0.3f));
}

} // namespace

Color SpritePainter::Shade(const Color& color, float factor) {
    // Alpha is left alone, so a shaded part is as translucent as the rest of the picture.
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

Color SpritePainter::Lighten(const Color& color, float amount) {
    // Lerp blends alpha towards white's as well, so the colour's own alpha is put back.
    return Color::Lerp(color, Color::white(), amount).WithAlpha(color.a);
}

UiRect SpritePainter::IconBox(const UiRect& rect) {
    // The absolute values keep the side positive for a rect with a negative width or height. A 200
    // by 80 rect at the origin gives an 80 square starting at (60, 0).
    const float side = std::min(std::abs(rect.width), std::abs(rect.height));
    const Vector2 centre = rect.center();
    return {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
}

// The colour passed in is used as it is; sprite.tint is not read here. The gradient affects only
// Rect, RoundedRect and Circle.
void SpritePainter::Draw(UiPainter& painter, const Sprite& sprite, const UiRect& rect, const Color& color,
                         float gradient) {
    // At gradient 1 the top goes 30% of the way to white and the bottom keeps 70% of its
    // brightness.
    const Color top = Lighten(color, gradient * 0.3f);
    const Color bottom = Shade(color, 1.0f - gradient * 0.3f);
    auto fill = [&](const std::vector<Vector2>& points) {
        if (gradient > 0.0f) {
            // The colours are spread over the rect's height, not the shape's, so a circle in a
            // tall rect shows only the middle of the range.
            painter.FillConvexGradient(points, top, bottom, rect.yMax(), rect.yMin());
        } else {
            painter.FillConvex(points, color);
        }
    };
    const float radius = std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f;
    const IconFrame icon{rect.center(), radius};
    switch (sprite.shape) {
    case SpriteShape::Rect:
        fill(UiGeometry::RectPoints(rect));
        break;
    case SpriteShape::RoundedRect:
        fill(UiGeometry::RoundedRectPoints(rect, sprite.cornerRadius,
                                           painter.SegmentsFor(sprite.cornerRadius, 90.0f)));
        break;
    case SpriteShape::Circle:
        fill(UiGeometry::CirclePoints(rect.center(), radius, painter.SegmentsFor(radius, 360.0f)));
        break;
    case SpriteShape::Ring: {
        // The stroke is centred on its path, so the path is moved in by half the width. Radius 40
        // with ringWidth 0.25 gives width 10 on a path at 35, covering 30 to 40.
        const float width = radius * Mathf::Clamp01(sprite.ringWidth);
        const float middle = radius - width * 0.5f;
        painter.Stroke(UiGeometry::CirclePoints(rect.center(), middle, painter.SegmentsFor(middle, 360.0f)),
                       true, width, color);
        break;
    }
    case SpriteShape::Coin:
        DrawCoin(painter, icon, color);
        break;
    case SpriteShape::Star:
        DrawStar(painter, icon, color);
        break;
    case SpriteShape::Soldier:
        DrawSoldier(painter, icon, color);
        break;
    case SpriteShape::Lock:
        DrawLock(painter, icon, color);
        break;
    case SpriteShape::Arrow:
        DrawArrow(painter, icon, color);
        break;
    case SpriteShape::Check:
        DrawCheck(painter, icon, color);
        break;
    case SpriteShape::Cross:
        DrawCross(painter, icon, color);
        break;
    case SpriteShape::Gear:
        DrawGear(painter, icon, color);
        break;
    case SpriteShape::Hand:
        DrawHand(painter, icon, color);
        break;
    case SpriteShape::Speed:
        DrawSpeed(painter, icon, color);
        break;
    case SpriteShape::Capacity:
        DrawCapacity(painter, icon, color);
        break;
    case SpriteShape::Flag:
        DrawFlag(painter, icon, color);
        break;
    }
}

void SpritePainter::DrawRingArc(UiPainter& painter, const Sprite& sprite, const UiRect& rect,
                                const Color& color, float startDegrees, float sweepDegrees) {
    const float radius = std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f;
    const float width = radius * Mathf::Clamp01(sprite.ringWidth);
    // Uses the same path and width as the full Ring in Draw, so an arc lies exactly over it. A
    // negative sweep puts the end angle below the start: 90 with -90 ends at 0.
    painter.StrokeArc(rect.center(), radius - width * 0.5f, startDegrees, startDegrees + sweepDegrees, width,
                      color);
}

} // namespace engine
