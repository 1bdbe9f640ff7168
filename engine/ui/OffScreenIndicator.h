#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class OffScreenIndicatorTarget;

enum class ScreenEdge { None, Left, Right, Bottom, Top };

// Where one marker is shown. Screen pixels, origin bottom-left, y up.
struct IndicatorPlacement {
    Ref<OffScreenIndicatorTarget> target;
    Vector2 position;
    float angleDegrees = 0.0f; // the arrow's direction, counter-clockwise from +x
    ScreenEdge edge = ScreenEdge::None;
    bool onScreen = false;
};

// Draws, on its canvas, an arrow at the screen edge (inset by `margin`) towards every enabled
// marker whose object is off screen or behind the camera, with the marker's icon in a disc;
// markers on screen get a bobbing pointer when they ask for it (or showOnScreenMarkers is set).
// Placements are recomputed every frame before drawing, headless too.
class OffScreenIndicator : public Graphic {
public:
    OffScreenIndicator() { raycastTarget_ = false; }

    float margin = 90.0f; // canvas units from the screen edge
    float size = 110.0f;  // canvas units, the disc's diameter
    bool showOnScreenMarkers = false;

    const std::vector<IndicatorPlacement>& placements() const { return placements_; }
    // Recomputes placements through the main camera (none without one).
    void Refresh();
    // Places a point given as Camera::WorldToScreenPoint returns it (z = depth).
    static IndicatorPlacement Place(const Vector3& screenPoint, const Vector2& screenSize,
                                    float marginPixels);

    // Live indicators, in creation order.
    static std::vector<OffScreenIndicator*> all();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(UiPainter& painter, const UiNode& node) const override;

private:
    friend void RegisterUiTypes();
    float PixelsPerUnit() const;

    std::vector<IndicatorPlacement> placements_;
};

} // namespace engine
