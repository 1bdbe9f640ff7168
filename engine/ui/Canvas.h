#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class Transform;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of an interface tree. An overlay canvas covers the screen and scales its canvas units
// from a portrait reference resolution; a world-space canvas sits at its object's (or a followed
// object's) world position, projected through the main camera, facing the screen. Canvases draw
// in ascending sortingOrder, then creation order. A canvas inside another one is laid out as a
// plain element of the outer one.
class Canvas : public Behaviour {
public:
    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvas units of the layout the interface was designed for (default 1080x1920).
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    // 0 scales by the width ratio, 1 by the height ratio, between blends them logarithmically.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    // World-space canvases: the object followed (null: the canvas's own position) and an offset
    // in world units added to its position.
    Ref<Transform> followTarget;
    Vector3 followOffset;
    // World-space canvases: scale with the reference resolution like an overlay instead of
    // shrinking with distance.
    bool constantPixelSize = false;

    // Screen pixels per canvas unit of an overlay canvas at the current screen size.
    float scaleFactor() const;
    // True when no ancestor has a canvas.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Enabled canvases, in creation order.
    static std::vector<Canvas*> all();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiTypes();
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.5f;
};

} // namespace engine
