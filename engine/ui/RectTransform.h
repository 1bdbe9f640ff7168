#pragma once

#include <array>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// Placement of an interface element inside its parent's rectangle. Canvas units, y up. The anchors
// (0..1 of the parent rect) and the pivot (0..1 of the own rect) decide where anchoredPosition is
// measured from and how sizeDelta adds to the anchored span; localPosition is kept in step, so
// moving the element through the plain Transform setters (or their tweens) moves it too.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    // The pivot's offset from the anchor reference point (the anchors' span blended by the pivot).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position);
    // Size minus the anchors' span: the plain size when both anchors coincide.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The element's rectangle in its own local space (origin at the pivot), canvas units.
    UiRect rect() const;
    // The local-to-screen map (screen pixels, origin bottom-left, y up); empty when the element is
    // not under a canvas that is on screen.
    std::optional<Affine2D> localToScreen() const;
    // Corners on screen: bottom-left, top-left, top-right, bottom-right. All zero when off canvas.
    std::array<Vector2, 4> screenCorners() const;
    // Screen-space bounds of the corners.
    UiRect screenRect() const;
    // A screen point (pixels, y up) in this element's local space; false when off canvas.
    bool ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const;
    // The root canvas this element belongs to, or null.
    Canvas* canvas() const;

    // Extra scale about the pivot for press feedback; visual only, never saved.
    float visualScale() const { return visualScale_; }
    void SetVisualScale(float scale) { visualScale_ = scale; }

protected:
    void OnTransformChanged() override;

private:
    friend void RegisterUiTypes();
    friend class UiLayout;
    // Writes localPosition from the layout's placement of the pivot.
    void SyncLocalPosition(const Vector2& pivotPosition);
    // Re-derives localPosition of this element and the ones below after a layout field changed.
    void ResyncSubtree();
    // A root canvas's rect is driven by the screen (or its own size), not by anchors.
    bool isCanvasRoot() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float visualScale_ = 1.0f;
    // localPosition.xy as the layout last wrote it; external writes show up as a difference.
    Vector2 syncedLocal_;
    bool syncing_ = false;
};

} // namespace engine
