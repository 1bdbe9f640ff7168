/*
 * Turns the tree of RectTransforms under each live root canvas into a flat list of nodes with
 * screen maps, rects and group effects. Rebuild places each root, finds its frame on the screen
 * and lets Visit walk down, passing the parent's map and rect to the children. The list is one
 * shared static vector that the next Rebuild refills. LocalToScreen works the other way, climbing
 * from one element to its root without using the list.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<UiNode>& Nodes() {
    static std::vector<UiNode> nodes;
    return nodes;
}

// The graphic that stands for the object in hit tests: a raycast target if it has one.
Graphic* FirstGraphic(const GameObject& object) {
    Graphic* first = nullptr;
    for (const auto& component : object.components()) {
        auto* graphic = detail::ComponentCast<Graphic>(component.get());
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
            continue;
        }
        if (graphic->raycastTarget()) {
            return graphic;
        }
        // Kept only as a fallback: a raycast target later in the component list still wins.
        if (first == nullptr) {
            first = graphic;
        }
    }
    return first;
}

// Overlay roots get the placement a screen-filling element would have, so world positions of
// their elements read as screen pixels.
void DriveOverlayRoot(Canvas& canvas, RectTransform& root) {
    const Vector2 screen = UiLayout::screenSize();
    const float scale = canvas.scaleFactor();
    // Position and scale are written only on a root without a parent. Each value is compared
    // first, so a root already in place gets no setter calls.
    if (root.parent() == nullptr) {
        const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
        if (!(root.localPosition() == centre)) {
            root.SetLocalPosition(centre);
        }
        if (!(root.localScale() == Vector3(scale, scale, scale))) {
            root.SetLocalScale(Vector3(scale, scale, scale));
        }
    }
    const UiRect rect = UiLayout::RootRect(canvas);
    // With both anchors on the same point the parent's size drops out, and sizeDelta alone is the
    // element's size.
    if (!(root.anchorMin() == Vector2::zero()) || !(root.anchorMax() == Vector2::zero()) ||
        !(root.pivot() == Vector2(0.5f, 0.5f)) || !(root.sizeDelta() == rect.size())) {
        root.SetAnchorMin(Vector2::zero());
        root.SetAnchorMax(Vector2::zero());
        root.SetPivot(Vector2(0.5f, 0.5f));
        root.SetSizeDelta(rect.size());
    }
}

} // namespace

Vector2 UiLayout::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::vector<Canvas*> UiLayout::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::all()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() && canvas->rectTransform() != nullptr) {
            roots.push_back(canvas);
        }
    }
    // A stable sort leaves canvases with equal sortingOrder in the order Canvas::all() gives them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

UiRect UiLayout::RootRect(const Canvas& canvas) {
    if (canvas.renderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        // A 1920 x 1080 screen at scale 2 gives a 960 x 540 rect starting at (-480, -270), so the
        // origin is the centre. RootFrame maps that corner back to pixel (0, 0).
        const Vector2 size = screenSize() / canvas.scaleFactor();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    const RectTransform* root = canvas.rectTransform();
    return root != nullptr ? LocalRect(*root, UiRect{}) : UiRect{};
}

std::optional<Affine2D> UiLayout::RootFrame(const Canvas& canvas) {
    if (canvas.renderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        const float scale = canvas.scaleFactor();
        return Affine2D::TRS(screenSize() * 0.5f, 0.0f, Vector2(scale, scale));
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector3 world = canvas.transform()->position();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // A point at or before the near plane has no usable projection, so the canvas gets no frame.
    if (screen.z <= camera->nearClipPlane()) {
        return std::nullopt;
    }
    float scale = canvas.scaleFactor();
    if (!canvas.constantPixelSize) {
        // One canvas unit is lossyScale world units; measure that across the screen at this depth.
        const float unit = canvas.transform()->lossyScale().x;
        const Vector3 across = camera->WorldToScreenPoint(world + camera->transform()->right() * unit);
        // Pixels between the two projected points are the pixels per canvas unit. Stepping along
        // the camera's right axis makes this independent of the way the canvas faces, and the
        // frame itself is always upright.
        scale = Vector2::Distance(Vector2(screen.x, screen.y), Vector2(across.x, across.y));
    }
    return Affine2D::TRS(Vector2(screen.x, screen.y), 0.0f, Vector2(scale, scale));
}

UiRect UiLayout::ParentRect(const RectTransform& element) {
    if (const auto* parent = dynamic_cast<const RectTransform*>(element.parent())) {
        return parent->rect();
    }
    return UiRect{};
}

// The pivot picks a point between the two anchors. In a parent spanning x from -100 to 100,
// anchors 0 and 1 with pivot 0.5 give x = 0; both anchors at 1 give x = 100 for any pivot.
Vector2 UiLayout::AnchorReference(const RectTransform& element, const UiRect& parentRect) {
    const Vector2 low = parentRect.min() + Vector2::Scale(parentRect.size(), element.anchorMin());
    const Vector2 high = parentRect.min() + Vector2::Scale(parentRect.size(), element.anchorMax());
    return low + Vector2::Scale(high - low, element.pivot());
}

UiRect UiLayout::LocalRect(const RectTransform& element, const UiRect& parentRect) {
    const Vector2 span = Vector2::Scale(parentRect.size(), element.anchorMax() - element.anchorMin());
    // In a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give a width of 180; pivot 0.5 then
    // puts the left edge at -90.
    const Vector2 size = span + element.sizeDelta();
    const Vector2 low = -Vector2::Scale(size, element.pivot());
    return {low.x, low.y, size.x, size.y};
}

Affine2D UiLayout::LocalMatrix(const RectTransform& element, const UiRect& parentRect) {
    const Vector3 scale = element.localScale() * element.visualScale();
    const Quaternion rotation = element.localRotation();
    // Most elements never turn; skip the Euler conversion for them.
    const float degrees = rotation.w >= 1.0f - 1e-7f ? 0.0f : rotation.eulerAngles().z;
    // Placement comes from the anchors and anchoredPosition, not from localPosition, so the result
    // does not depend on Visit having synced it.
    return Affine2D::TRS(AnchorReference(element, parentRect) + element.anchoredPosition(), degrees,
                         Vector2(scale.x, scale.y));
}

std::optional<Affine2D> UiLayout::LocalToScreen(const RectTransform& element) {
    if (element.isCanvasRoot()) {
        return RootFrame(*element.gameObject()->GetComponent<Canvas>());
    }
    const auto* parent = dynamic_cast<const RectTransform*>(element.parent());
    if (parent == nullptr) {
        return std::nullopt;
    }
    const std::optional<Affine2D> parentMap = LocalToScreen(*parent);
    if (!parentMap) {
        return std::nullopt;
    }
    // The local matrix applies first, then the parent's map. An ancestor that is not a
    // RectTransform, or a root without a frame, makes the whole chain return empty.
    return *parentMap * LocalMatrix(element, parent->rect());
}

void UiLayout::Visit(RectTransform& element, Canvas& canvas, const Affine2D& toScreen, const UiRect& rect,
                     const CanvasGroup::Effect& effect) {
    // Added before its children, so parents draw beneath them and later siblings on top. Elements
    // without a graphic are recorded too, with a null one.
    Nodes().push_back(UiNode{&element, FirstGraphic(*element.gameObject()), &canvas, toScreen, rect,
                             effect.alpha, effect.interactable, effect.blocksRaycasts});
    for (Transform* child : element.children()) {
        auto* childElement = dynamic_cast<RectTransform*>(child);
        // Skipping a child skips its whole subtree, since the recursion never enters it.
        if (childElement == nullptr || !child->gameObject()->activeSelf()) {
            continue;
        }
        const Affine2D local = LocalMatrix(*childElement, rect);
        childElement->SyncLocalPosition(AnchorReference(*childElement, rect) +
                                        childElement->anchoredPosition());
        // The child's rect is computed from the rect handed down in this same pass, so a size
        // change at the top reaches every visited level in one rebuild.
        Visit(*childElement, canvas, toScreen * local, LocalRect(*childElement, rect),
              CanvasGroup::Combine(effect, *child->gameObject()));
    }
}

const std::vector<UiNode>& UiLayout::Rebuild() {
    Nodes().clear();
    for (Canvas* canvas : RootCanvases()) {
        RectTransform& root = *canvas->rectTransform();
        // The follow position must be set before RootFrame below, which projects the canvas's
        // world position.
        if (canvas->renderMode() == CanvasRenderMode::WorldSpace && canvas->followTarget) {
            const Vector3 wanted = canvas->followTarget->position() + canvas->followOffset;
            if (!(root.position() == wanted)) {
                root.SetPosition(wanted);
            }
        }
        if (canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
            DriveOverlayRoot(*canvas, root);
        }
        const std::optional<Affine2D> frame = RootFrame(*canvas);
        if (!frame) {
            // A canvas without a frame adds no nodes, and its children's localPosition is not
            // synced in this rebuild.
            continue;
        }
        Visit(root, *canvas, *frame, RootRect(*canvas), CanvasGroup::EffectOn(*canvas->gameObject()));
    }
    return Nodes();
}

const std::vector<UiNode>& UiLayout::nodes() {
    // Empty until the first Rebuild.
    return Nodes();
}

} // namespace engine
