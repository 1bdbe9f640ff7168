/*
 * Turns the object each frame by Speed times the frame time about one local axis.
 */
#include "Assets/Game/Scripts/ObjectRotator.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void ObjectRotator::Update() {
    // The order must match Axis, whose value is the index: Y = 1 picks up.
    const engine::Vector3 axes[] = {engine::Vector3::right(), engine::Vector3::up(),
                                    engine::Vector3::forward()};
    transform()->Rotate(axes[static_cast<int>(_axis)], Speed * engine::Time::deltaTime(),
                        engine::Space::Self);
}
