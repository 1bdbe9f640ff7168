#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// What a shake or punch moves: offsets add to the local position or scale, or turn the local
// rotation by Euler degrees.
enum class VibrationChannel { LocalPosition, LocalRotation, LocalScale };

// Plays Vibration waypoints on a transform around the value it had when the tween started, and
// puts that exact value back at the end.
class VibrationDriver final : public TweenDriver {
public:
    VibrationDriver(Transform* transform, VibrationChannel channel, std::vector<Vector3> waypoints);

    // Shakes and punches always work around the current value: relative and from do not apply.
    void Capture(bool relative, bool from) override;
    void Apply(float t) override;

private:
    Ref<Transform> transform_;
    VibrationChannel channel_;
    std::vector<Vector3> waypoints_;
    Vector3 restVector_;
    Quaternion restRotation_;
};

} // namespace engine
