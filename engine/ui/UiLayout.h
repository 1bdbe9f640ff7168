#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// One laid-out element of the interface, as of the last rebuild.
struct UiNode {
    Ref<RectTransform> rectTransform;
    Ref<Graphic> graphic; // the object's enabled graphic for hit tests (a raycast target if any), or null
    Ref<Canvas> canvas;   // the root canvas
    Affine2D toScreen;    // local (canvas units) to screen pixels, y up
    UiRect rect;          // local rect, origin at the pivot
    float alpha = 1.0f;   // canvas groups' combined alpha
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Lays the canvases out: anchors and pivots against the parent rect, the root canvases' frames
// against the screen, and the draw (and reverse hit) order. Needs no graphics context.
class UiLayout {
public:
    // The screen the overlays fill, in pixels (Screen::width/height).
    static Vector2 screenSize();

    // Walks every root canvas in draw order, keeping each element's localPosition in step with its
    // anchors, and records the elements. The list stays valid until the next rebuild.
    static const std::vector<UiNode>& Rebuild();
    static const std::vector<UiNode>& nodes();

    // Root canvases that are live, in draw order.
    static std::vector<Canvas*> RootCanvases();
    // The local-to-screen map of a root canvas; empty when it is not on screen (a world-space
    // canvas behind the camera or without one).
    static std::optional<Affine2D> RootFrame(const Canvas& canvas);
    static UiRect RootRect(const Canvas& canvas);

    // The rect an element is laid out in: its parent's, or an empty one at the origin.
    static UiRect ParentRect(const RectTransform& element);
    // Where anchoredPosition is measured from, in the parent's local space.
    static Vector2 AnchorReference(const RectTransform& element, const UiRect& parentRect);
    static UiRect LocalRect(const RectTransform& element, const UiRect& parentRect);
    // The element's local space in its parent's: pivot placement, z rotation, scale.
    static Affine2D LocalMatrix(const RectTransform& element, const UiRect& parentRect);
    static std::optional<Affine2D> LocalToScreen(const RectTransform& element);

private:
    static void Visit(RectTransform& element, Canvas& canvas, const Affine2D& toScreen, const UiRect& rect,
                      const CanvasGroup::Effect& effect);
};

} // namespace engine
