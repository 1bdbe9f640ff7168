/*
 * Keeps the anchor-based layout fields and the plain localPosition consistent in both directions.
 * Layout setters store their field and then rewrite localPosition, for the whole subtree when the
 * rectangle may have changed; OnTransformChanged goes the other way and derives anchoredPosition
 * from an outside move. The last written position and a guard flag tell the two directions apart.
 * Geometry queries are answered through UiLayout.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    anchorMin_ = anchor;
    ResyncSubtree();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    anchorMax_ = anchor;
    ResyncSubtree();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    pivot_ = pivot;
    ResyncSubtree();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    sizeDelta_ = size;
    ResyncSubtree();
}

// Moving changes neither size nor pivot, so only this element's localPosition is rewritten, not
// those below it.
void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition_ = position;
    if (isCanvasRoot()) {
        return;
    }
    SyncLocalPosition(UiLayout::AnchorReference(*this, UiLayout::ParentRect(*this)) + position);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves offsetMax alone. With width 100, pivot 0.5 and x 10 the
// offsets are -40 and 60; setting -60 gives width 120 and x 0, so the right side stays at 60.
void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    ResyncSubtree();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    // Weighted by the pivot, the opposite share to SetOffsetMin, so the lower-left corner stays
    // put.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ResyncSubtree();
}

bool RectTransform::isCanvasRoot() const {
    const Canvas* own = gameObject() != nullptr ? gameObject()->GetComponent<Canvas>() : nullptr;
    return own != nullptr && own->isRootCanvas();
}

UiRect RectTransform::rect() const {
    if (isCanvasRoot()) {
        return UiLayout::RootRect(*gameObject()->GetComponent<Canvas>());
    }
    return UiLayout::LocalRect(*this, UiLayout::ParentRect(*this));
}

std::optional<Affine2D> RectTransform::localToScreen() const {
    return UiLayout::LocalToScreen(*this);
}

std::array<Vector2, 4> RectTransform::screenCorners() const {
    const std::optional<Affine2D> map = localToScreen();
    if (!map) {
        return {};
    }
    const UiRect r = rect();
    return {map->Apply({r.xMin(), r.yMin()}), map->Apply({r.xMin(), r.yMax()}),
            map->Apply({r.xMax(), r.yMax()}), map->Apply({r.xMax(), r.yMin()})};
}

// A rotated element yields its axis-aligned bounding box; off canvas the result collapses to zero.
UiRect RectTransform::screenRect() const {
    const std::array<Vector2, 4> corners = screenCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return UiRect::MinMax(low, high);
}

bool RectTransform::ScreenPointToLocal(const Vector2& screenPoint, Vector2& local) const {
    const std::optional<Affine2D> map = localToScreen();
    // A map flattened by zero scale has no inverse; local is then left untouched.
    if (!map || map->determinant() == 0.0f) {
        return false;
    }
    local = map->Inverse().Apply(screenPoint);
    return true;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (Canvas* canvasHere = t->gameObject()->GetComponent<Canvas>()) {
            // No early exit: the topmost canvas overwrites nested ones.
            found = canvasHere;
        }
    }
    return found;
}

void RectTransform::OnTransformChanged() {
    if (syncing_ || gameObject() == nullptr || isCanvasRoot()) {
        return;
    }
    const Vector3 local = localPosition();
    // Only x and y matter to the layout, so a change of z, rotation or scale ends here.
    if (local.x == syncedLocal_.x && local.y == syncedLocal_.y) {
        return;
    }
    // Moved through the plain Transform setters (a tween, a script, the loader's position).
    syncedLocal_ = Vector2(local.x, local.y);
    // The inverse of SetAnchoredPosition: reference (50, 0) and local (80, 10) give (30, 10).
    anchoredPosition_ = syncedLocal_ - UiLayout::AnchorReference(*this, UiLayout::ParentRect(*this));
}

void RectTransform::SyncLocalPosition(const Vector2& pivotPosition) {
    const Vector3 local = localPosition();
    syncedLocal_ = pivotPosition;
    if (local.x != pivotPosition.x || local.y != pivotPosition.y) {
        // The flag makes OnTransformChanged ignore this write, which already comes from the
        // layout; z is passed through unchanged.
        syncing_ = true;
        SetLocalPosition(Vector3(pivotPosition.x, pivotPosition.y, local.z));
        syncing_ = false;
    }
}

void RectTransform::ResyncSubtree() {
    if (gameObject() == nullptr) {
        return;
    }
    if (!isCanvasRoot()) {
        SyncLocalPosition(UiLayout::AnchorReference(*this, UiLayout::ParentRect(*this)) + anchoredPosition_);
    }
    // Parents go before children, whose anchor references depend on the parent's rectangle. A
    // canvas root skips its own position but still descends, and a child that is not a
    // RectTransform ends its branch.
    for (Transform* child : children()) {
        if (auto* element = dynamic_cast<RectTransform*>(child)) {
            element->ResyncSubtree();
        }
    }
}

} // namespace engine
