/*
 * Moves one transform property along precomputed waypoints. Capture must run before Apply, since
 * it stores the rest value that Apply combines with each offset; both do nothing once the
 * transform is gone.
 */
#include "engine/tween/VibrationDriver.h"

#include <utility>

#include "engine/tween/Vibration.h"

namespace engine {

VibrationDriver::VibrationDriver(Transform* transform, VibrationChannel channel,
                                 std::vector<Vector3> waypoints)
    : transform_(transform), channel_(channel), waypoints_(std::move(waypoints)) {
}

void VibrationDriver::Capture(bool /*relative*/, bool /*from*/) {
    const Transform* transform = transform_.get();
    if (transform == nullptr) {
        return;
    }
    switch (channel_) {
    case VibrationChannel::LocalPosition:
        // Position and scale share restVector_, as a driver serves a single channel.
        restVector_ = transform->localPosition();
        break;
    case VibrationChannel::LocalRotation:
        restRotation_ = transform->localRotation();
        break;
    case VibrationChannel::LocalScale:
        restVector_ = transform->localScale();
        break;
    }
}

void VibrationDriver::Apply(float t) {
    Transform* transform = transform_.get();
    if (transform == nullptr) {
        return;
    }
    // At either end the rest value is written as captured, bit for bit.
    const bool atRest = t <= 0.0f || t >= 1.0f;
    // Each offset is applied to the captured value, not the current one, so frames do not
    // accumulate.
    const Vector3 offset = Vibration::Sample(waypoints_, t);
    switch (channel_) {
    case VibrationChannel::LocalPosition:
        transform->SetLocalPosition(atRest ? restVector_ : restVector_ + offset);
        break;
    case VibrationChannel::LocalRotation:
        // As the right-hand factor, the offset turns about the rest orientation's own axes.
        transform->SetLocalRotation(atRest ? restRotation_ : restRotation_ * Quaternion::Euler(offset));
        break;
    case VibrationChannel::LocalScale:
        transform->SetLocalScale(atRest ? restVector_ : restVector_ + offset);
        break;
    }
}

} // namespace engine
