/*
 * Draws shapes and text given in an element's local units into an ImGui draw list, whose y runs
 * down. SetFrame must come first for each element, because every conversion goes through frame_.
 * Filled shapes meet in EmitConvex, which clips in local units, converts the points and fixes
 * their winding. Text takes another path: ImGui lays it out upright at the scaled size, and
 * RotateSince then turns the new vertices. The clip region does not apply to text.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Mathf.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {

ImU32 ToImGui(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

} // namespace

UiPainter::UiPainter(ImDrawList& list, float screenHeight, float drawScale, float dpiScale)
    : list_(list), screenHeight_(screenHeight), drawScale_(drawScale), dpiScale_(dpiScale) {
}

void UiPainter::SetFrame(const Affine2D& localToScreen) {
    frame_ = localToScreen;
    // Clip planes are in the local units of the frame they were set for, so they cannot outlive
    // it.
    clip_.clear();
}

float UiPainter::drawUnitsPerLocal() const {
    const Vector2 scale = frame_.scale();
    // One factor stands for both axes: scales of 2 and 4 count as 3, times drawScale_.
    return (scale.x + scale.y) * 0.5f * drawScale_;
}

// Chords stray at most a tenth of a framebuffer pixel from the true arc, well inside the pixel-wide
// fringe of ImGui's anti-aliasing: large circles need far fewer segments than short fixed-length
// chords gave them, and look the same.
int UiPainter::SegmentsFor(float localRadius, float degrees) const {
    constexpr float kMaxChordError = 0.1f;
    const float radius = std::abs(localRadius) * drawUnitsPerLocal() * dpiScale_;
    const float radians = std::abs(degrees) * Mathf::Deg2Rad;
    const int minimum = std::max(2, static_cast<int>(std::abs(degrees) / 30.0f));
    // Such a tiny radius would divide by zero or push the acos argument below -1.
    if (radius <= kMaxChordError) {
        return minimum;
    }
    // A chord spanning this angle strays radius * (1 - cos(step / 2)) from the arc, solved here
    // for the allowed error. At a radius of 100 pixels the step is about 0.089 radians, so a full
    // circle takes 71 segments.
    const float step = 2.0f * std::acos(1.0f - kMaxChordError / radius);
    return std::clamp(static_cast<int>(std::ceil(radians / step)), minimum, 160);
}

Vector2 UiPainter::ToDraw(const Vector2& local) const {
    const Vector2 screen = frame_.Apply(local);
    // Screen y runs up and ImGui's runs down: on a screen 1080 high, y = 1000 becomes 80 before
    // drawScale_.
    return {screen.x * drawScale_, (screenHeight_ - screen.y) * drawScale_};
}

void UiPainter::EmitConvex(const std::vector<Vector2>& local, const Color& color) {
    const std::vector<Vector2> clipped = clip_.empty() ? local : UiGeometry::Clip(local, clip_);
    if (clipped.size() < 3 || color.a <= 0.0f) {
        return;
    }
    std::vector<ImVec2> points;
    points.reserve(clipped.size());
    for (const Vector2& p : clipped) {
        const Vector2 d = ToDraw(p);
        points.emplace_back(d.x, d.y);
    }
    // ImGui wants clockwise on screen for its anti-aliased fringe, which is a positive area with y down.
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const ImVec2& a = points[i];
        const ImVec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Flipping y makes a counter-clockwise outline's area negative: (0, 0), (1, 0), (1, 1) becomes
    // (0, 0), (1, 0), (1, -1) with sum -1. Such outlines are therefore reversed here, unless a
    // mirrored frame has already turned them round.
    if (area < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    list_.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToImGui(color));
}

void UiPainter::FillConvex(std::span<const Vector2> points, const Color& color) {
    EmitConvex(std::vector<Vector2>(points.begin(), points.end()), color);
}

void UiPainter::FillConvexGradient(std::span<const Vector2> points, const Color& top, const Color& bottom,
                                   float yTop, float yBottom) {
    // Marks where this shape's vertices begin, so the shading leaves earlier ones alone. If the
    // shape is clipped away, the range is empty.
    const int first = list_.VtxBuffer.Size;
    EmitConvex(std::vector<Vector2>(points.begin(), points.end()), top);
    const Vector2 from = ToDraw({0.0f, yTop});
    const Vector2 to = ToDraw({0.0f, yBottom});
    // Only the colour is blended; each vertex keeps its alpha, which preserves the transparent
    // anti-aliased fringe. The bottom colour's own alpha therefore has no effect. Both ends went
    // through ToDraw, so the gradient turns with the element.
    ImGui::ShadeVertsLinearColorGradientKeepAlpha(&list_, first, list_.VtxBuffer.Size, ImVec2(from.x, from.y),
                                                  ImVec2(to.x, to.y), ToImGui(top),
                                                  ToImGui(bottom.WithAlpha(top.a)));
}

void UiPainter::Stroke(std::span<const Vector2> points, bool closed, float thickness, const Color& color) {
    if (points.size() < 2 || color.a <= 0.0f) {
        return;
    }
    if (!clip_.empty()) {
        // Clipped strokes go segment by segment as quads, which the clip keeps convex.
        const size_t count = closed ? points.size() : points.size() - 1;
        // Four points make four segments when closed, the last one returning to the first, and
        // three when open.
        for (size_t i = 0; i < count; ++i) {
            const Vector2 a = points[i];
            const Vector2 b = points[(i + 1) % points.size()];
            const Vector2 side = Vector2::Perpendicular((b - a).normalized()) * (thickness * 0.5f);
            EmitConvex({a - side, b - side, b + side, a + side}, color);
        }
        return;
    }
    std::vector<ImVec2> draw;
    draw.reserve(points.size());
    for (const Vector2& p : points) {
        const Vector2 d = ToDraw(p);
        draw.emplace_back(d.x, d.y);
    }
    // The points are already in draw units, so the thickness must be converted too; the quads
    // above stay local because EmitConvex converts them.
    list_.AddPolyline(draw.data(), static_cast<int>(draw.size()), ToImGui(color),
                      closed ? ImDrawFlags_Closed : 0, thickness * drawUnitsPerLocal());
}

void UiPainter::FillCircle(const Vector2& centre, float radius, const Color& color) {
    EmitConvex(UiGeometry::CirclePoints(centre, radius, SegmentsFor(radius, 360.0f)), color);
}

void UiPainter::FillRoundedRect(const UiRect& rect, float radius, const Color& color) {
    EmitConvex(UiGeometry::RoundedRectPoints(rect, radius, SegmentsFor(radius, 90.0f)), color);
}

void UiPainter::StrokeArc(const Vector2& centre, float radius, float fromDegrees, float toDegrees,
                          float thickness, const Color& color) {
    // The sweep may be negative for a clockwise arc, as SegmentsFor takes its absolute value.
    const std::vector<Vector2> points = UiGeometry::ArcPoints(centre, radius, fromDegrees, toDegrees,
                                                              SegmentsFor(radius, toDegrees - fromDegrees));
    Stroke(points, false, thickness, color);
}

ImFont* UiPainter::Font(bool bold, float localSize) const {
    // The font is requested at its final size in draw units, with ImGui's current font as the
    // fallback.
    ImFont* font = Fonts::Get(localSize * frame_.scale().y * drawScale_, bold);
    return font != nullptr ? font : ImGui::GetFont();
}

float UiPainter::MeasureWidth(ImFont* font, float localSize, std::string_view text) const {
    const Vector2 scale = frame_.scale() * drawScale_;
    if (scale.x <= 0.0f) {
        return 0.0f;
    }
    // Measured at draw size and divided back into local units: at scale 2, size 20 is measured at
    // 40, and a width of 120 returns 60. The explicit end pointer is needed because a string_view
    // need not end in a null character.
    const ImVec2 size =
        font->CalcTextSizeA(localSize * scale.y, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return size.x / scale.x;
}

const char* UiPainter::WrapPosition(ImFont* font, float localSize, const char* text, const char* end,
                                    float width) const {
    const Vector2 scale = frame_.scale() * drawScale_;
    const float drawSize = localSize * scale.y;
    // ImGui expects a scale relative to the font's own size here, and the wrap width in draw
    // units.
    return font->CalcWordWrapPositionA(drawSize / font->FontSize, text, end, width * scale.x);
}

void UiPainter::DrawText(ImFont* font, float localSize, const Vector2& topLeft, std::string_view text,
                         const Color& color) {
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    const Vector2 scale = frame_.scale() * drawScale_;
    // The offset from the pivot is scaled but not rotated, because RotateSince later turns the
    // finished glyphs about this same point.
    const Vector2 pivot = ToDraw(Vector2::zero());
    Vector2 at(pivot.x + topLeft.x * scale.x, pivot.y - topLeft.y * scale.y);
    // With dpiScale_ 2, a position of 10.3 becomes 10.5, which is pixel 21. Rotated text skips
    // this, as the turn would take it off the pixel grid anyway.
    if (!frame_.hasRotation()) {
        // Whole framebuffer pixels keep glyph edges sharp.
        at.x = std::round(at.x * dpiScale_) / dpiScale_;
        at.y = std::round(at.y * dpiScale_) / dpiScale_;
    }
    const int first = list_.VtxBuffer.Size;
    list_.AddText(font, localSize * scale.y, ImVec2(at.x, at.y), ToImGui(color), text.data(),
                  text.data() + text.size());
    RotateSince(first);
}

void UiPainter::RotateSince(int firstVertex) {
    if (!frame_.hasRotation()) {
        return;
    }
    // Screen rotation is counter-clockwise with y up, so it runs the other way with ImGui's y down.
    const float radians = frame_.rotationDegrees() * Mathf::Deg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const Vector2 pivot = ToDraw(Vector2::zero());
    for (int i = firstVertex; i < list_.VtxBuffer.Size; ++i) {
        ImVec2& p = list_.VtxBuffer[i].pos;
        const float dx = p.x - pivot.x;
        const float dy = p.y - pivot.y;
        // At 90 degrees a vertex 10 to the right of the pivot lands 10 above it, which is a
        // smaller y in ImGui.
        p = ImVec2(pivot.x + cs * dx + sn * dy, pivot.y - sn * dx + cs * dy);
    }
}

} // namespace engine
