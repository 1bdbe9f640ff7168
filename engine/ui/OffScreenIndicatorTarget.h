#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Marks an object for the off-screen indicator: while this component is enabled, the indicator
// points at the object from the screen edge (and, when asked, marks it on screen).
class OffScreenIndicatorTarget : public Behaviour {
public:
    Color color{1.0f, 0.8f, 0.2f, 1.0f};
    SpriteShape icon = SpriteShape::Star;
    bool showOnScreen = false;
    Vector3 offset; // world units added to the object's position

    // Enabled markers, in creation order.
    static std::vector<OffScreenIndicatorTarget*> all();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
