#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Turns a transform (local or world rotation) to Euler angles in degrees along the shortest arc.
// A relative end turns by the angles from the start rotation.
class RotationDriver final : public TweenDriver {
public:
    RotationDriver(Transform* transform, const Vector3& endDegrees, Space space);

    void Capture(bool relative, bool from) override;
    void Apply(float t) override;

private:
    Quaternion Read(const Transform& transform) const;

    Ref<Transform> transform_;
    Vector3 endDegrees_;
    Space space_;
    Quaternion start_;
    Quaternion end_;
};

} // namespace engine
