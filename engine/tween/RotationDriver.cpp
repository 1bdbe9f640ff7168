/*
 * Turns a transform by capturing two quaternion ends and then blending between them for a given
 * progress. Capture has to run before Apply, which reads only the stored ends; both do nothing
 * once the transform is gone.
 */
#include "engine/tween/RotationDriver.h"

namespace engine {

RotationDriver::RotationDriver(Transform* transform, const Vector3& endDegrees, Space space)
    : transform_(transform), endDegrees_(endDegrees), space_(space) {
}

Quaternion RotationDriver::Read(const Transform& transform) const {
    return space_ == Space::Self ? transform.localRotation() : transform.rotation();
}

void RotationDriver::Capture(bool relative, bool from) {
    const Transform* transform = transform_.get();
    if (transform == nullptr) {
        return;
    }
    const Quaternion current = Read(*transform);
    const Quaternion given =
        relative ? current * Quaternion::Euler(endDegrees_) : Quaternion::Euler(endDegrees_);
    // With from, the ends swap: at 10 degrees and given 90, the turn runs from 90 back to 10.
    start_ = from ? given : current;
    end_ = from ? current : given;
}

// Back and Elastic eases can push t outside 0 to 1, so the slerp must not clamp it.
void RotationDriver::Apply(float t) {
    Transform* transform = transform_.get();
    if (transform == nullptr) {
        return;
    }
    // The ends are set as captured, not re-derived, so a finished tween leaves the exact rotation.
    const Quaternion value =
        t == 0.0f ? start_ : (t == 1.0f ? end_ : Quaternion::SlerpUnclamped(start_, end_, t));
    if (space_ == Space::Self) {
        transform->SetLocalRotation(value);
    } else {
        transform->SetRotation(value);
    }
}

} // namespace engine
