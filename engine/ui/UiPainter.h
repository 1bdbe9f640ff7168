#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

struct ImDrawList;
struct ImFont;

namespace engine {

// Draws interface shapes and text into an ImGui draw list. Coordinates are the current element's
// local space (canvas units, y up); the frame maps them to screen pixels, which the painter turns
// into ImGui's top-left origin. Fills can be clipped to a convex region (fill amounts).
class UiPainter {
public:
    // screenHeight in screen pixels; drawScale converts screen pixels to ImGui units.
    UiPainter(ImDrawList& list, float screenHeight, float drawScale, float dpiScale);

    void SetFrame(const Affine2D& localToScreen);
    const Affine2D& frame() const { return frame_; }
    // ImGui units per local unit (the mean of both axes).
    float drawUnitsPerLocal() const;
    // Segments for a smooth arc of the given local radius and span.
    int SegmentsFor(float localRadius, float degrees) const;

    void SetClip(ClipRegion region) { clip_ = std::move(region); }
    void ClearClip() { clip_.clear(); }

    void FillConvex(std::span<const Vector2> points, const Color& color);
    // Colour blends from `top` at local height yTop to `bottom` at yBottom; alpha from `top`.
    void FillConvexGradient(std::span<const Vector2> points, const Color& top, const Color& bottom,
                            float yTop, float yBottom);
    void Stroke(std::span<const Vector2> points, bool closed, float thickness, const Color& color);
    void FillCircle(const Vector2& centre, float radius, const Color& color);
    void FillRoundedRect(const UiRect& rect, float radius, const Color& color);
    void StrokeArc(const Vector2& centre, float radius, float fromDegrees, float toDegrees, float thickness,
                   const Color& color);

    // Text: sizes and positions in local units; lines are laid out axis-aligned in the element's
    // frame and turn with it.
    ImFont* Font(bool bold, float localSize) const;
    float MeasureWidth(ImFont* font, float localSize, std::string_view text) const;
    // Where a line starting at `text` has to break to stay within `width`.
    const char* WrapPosition(ImFont* font, float localSize, const char* text, const char* end,
                             float width) const;
    void DrawText(ImFont* font, float localSize, const Vector2& topLeft, std::string_view text,
                  const Color& color);

private:
    Vector2 ToDraw(const Vector2& local) const;
    void EmitConvex(const std::vector<Vector2>& local, const Color& color);
    void RotateSince(int firstVertex);

    ImDrawList& list_;
    float screenHeight_;
    float drawScale_;
    float dpiScale_;
    Affine2D frame_;
    ClipRegion clip_;
};

} // namespace engine
