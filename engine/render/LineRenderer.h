#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderTypes();

enum class LinePattern { Solid, Dashed, Dotted };
// View: the strip turns to face the camera. Flat: it lies in the horizontal plane (paths drawn
// on the ground).
enum class LineAlignment { View, Flat };

// A polyline drawn as a strip of constant or tapering width through its positions, optionally
// closed into a loop and drawn dashed or as round dots. Widths in world units.
class LineRenderer : public Renderer {
public:
    LineRenderer() { castShadows_ = false; }

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<LineRenderer*>& enabledRenderers();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are placed at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (Get returns zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    // Positions are world coordinates when true, else local to the object's transform.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Joins the last position back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }
    // Relative widths at the first and the last point, multiplied by widthMultiplier.
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    // Tints along the line, on top of the material colour (or the colour override).
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

    LinePattern pattern() const { return pattern_; }
    void SetPattern(LinePattern pattern) { pattern_ = pattern; }
    // World units from one dash or dot to the next.
    float patternLength() const { return patternLength_; }
    void SetPatternLength(float length) { patternLength_ = length; }
    // Fraction of each dash period that is drawn, in (0, 1].
    float patternFill() const { return patternFill_; }
    void SetPatternFill(float fill) { patternFill_ = fill; }
    LineAlignment alignment() const { return alignment_; }
    void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }

    // Positions in world coordinates, with the loop's closing point repeated at the end.
    std::vector<Vector3> WorldPath() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterRenderTypes();

    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float widthMultiplier_ = 0.2f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    LinePattern pattern_ = LinePattern::Solid;
    float patternLength_ = 0.5f;
    float patternFill_ = 0.5f;
    LineAlignment alignment_ = LineAlignment::View;
};

} // namespace engine
