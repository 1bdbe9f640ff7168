/*
 * Builds transform tweens by pairing a driver, which reads and writes one property, with a
 * registry node that holds the duration, ease and target id. The factories pass a driver-making
 * lambda to OnTransform, which answers a null transform with a warning and an empty handle and
 * otherwise goes on to Create. Nothing here asks the driver to capture its start, so SetRelative
 * and From can still change the ends after the factory returns. Those modifiers find the node by
 * id and do nothing once it is gone.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RotationDriver.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/Vibration.h"
#include "engine/tween/VibrationDriver.h"

namespace engine {

namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(const Vector3&);

// Drivers capture weak references: the tween checks its target before every call, and a driver
// must not reach a freed transform even if asked.
std::unique_ptr<TweenDriver> VectorDriver(Transform* transform, VectorGetter get, VectorSetter set,
                                          const Vector3& to) {
    // Both lambdas copy this weak reference and the member pointers, so the driver holds nothing
    // that points into this call's stack.
    const Ref<Transform> ref(transform);
    auto getter = [ref, get] {
        const Transform* target = ref.get();
        // With the transform gone there is nothing to read; zero only gives the getter a value to
        // return, and the setter below drops its write.
        return target != nullptr ? (target->*get)() : Vector3::zero();
    };
    auto setter = [ref, set](const Vector3& value) {
        if (Transform* target = ref.get()) {
            (target->*set)(value);
        }
    };
    // The lambda types have no names, hence decltype. The property is picked by member pointers at
    // run time, so position, local position and scale share one driver type.
    return std::make_unique<ValueDriver<Vector3, decltype(getter), decltype(setter)>>(getter, setter, to);
}

// Animates one component of a vector property; axis is 0 for x, 1 for y and 2 for z. The getter
// yields just that component, so the tween itself works on a single float.
std::unique_ptr<TweenDriver> AxisDriver(Transform* transform, VectorGetter get, VectorSetter set, int axis,
                                        float to) {
    const Ref<Transform> ref(transform);
    auto getter = [ref, get, axis] {
        const Transform* target = ref.get();
        return target != nullptr ? (target->*get)()[axis] : 0.0f;
    };
    // Reads the whole vector on every write so tweens of the other axes are kept.
    auto setter = [ref, get, set, axis](float value) {
        if (Transform* target = ref.get()) {
            Vector3 vector = (target->*get)();
            // With y heading to 5 and the position now at (4, 2, 3), because another tween has
            // just moved x to 4, the last write is (4, 5, 3).
            vector[axis] = value;
            (target->*set)(vector);
        }
    };
    return std::make_unique<ValueDriver<float, decltype(getter), decltype(setter)>>(getter, setter, to);
}

Vector3 Uniform(float value) {
    return {value, value, value};
}

} // namespace

// Takes over the driver and returns a handle that carries only the node's id, so copies of the
// handle refer to the same tween and do not keep it alive.
Tween Tween::Create(const Object* target, std::unique_ptr<TweenDriver> driver, float duration, Ease ease) {
    TweenRegistry& registry = TweenRegistry::Instance();
    const uint32_t index = registry.Create();
    TweenNode& node = registry.at(index);
    node.driver = std::move(driver);
    // A negative duration becomes 0, so later code can rely on a length that is never below zero.
    node.duration = std::max(0.0f, duration);
    node.ease = ease;
    // Stores the id and not the pointer, so the node never holds a dangling address. A null target
    // gives the default id, meaning no target.
    node.target = target != nullptr ? target->id() : ObjectId{};
    return Tween(registry.IdOf(index));
}

// Shared front door of the factories. The null test comes before makeDriver runs, so no driver is
// built for a missing transform. The lambdas may capture by reference because they are called
// here, before the factory returns, and are never stored.
template <class MakeDriver>
Tween Tween::OnTransform(const char* factory, Transform* transform, float duration, MakeDriver makeDriver,
                         Ease ease) {
    if (transform == nullptr) {
        return Refused(factory);
    }
    return Create(transform, makeDriver(), duration, ease);
}

// Returns an empty handle instead of failing, so a chain such as Move(...).SetEase(...) still
// runs: the lookup finds no node and the call has no effect.
Tween Tween::Refused(const char* factory) {
    Log::Warning(std::string("Tween::") + factory + " was given no object to animate; nothing will move");
    return Tween();
}

// Goes through the world position, so the end point does not depend on the parent; LocalMove is
// the counterpart measured in the parent's space.
Tween Tween::Move(Transform* transform, const Vector3& to, float duration) {
    return OnTransform("Move", transform, duration, [&] {
        return VectorDriver(transform, &Transform::position, &Transform::SetPosition, to);
    });
}

// Holds only world x. The other two components are written back as they were just read, so MoveX,
// MoveY and MoveZ can run on one transform together.
Tween Tween::MoveX(Transform* transform, float to, float duration) {
    return OnTransform("MoveX", transform, duration, [&] {
        return AxisDriver(transform, &Transform::position, &Transform::SetPosition, 0, to);
    });
}

Tween Tween::MoveY(Transform* transform, float to, float duration) {
    return OnTransform("MoveY", transform, duration, [&] {
        return AxisDriver(transform, &Transform::position, &Transform::SetPosition, 1, to);
    });
}

Tween Tween::MoveZ(Transform* transform, float to, float duration) {
    return OnTransform("MoveZ", transform, duration, [&] {
        return AxisDriver(transform, &Transform::position, &Transform::SetPosition, 2, to);
    });
}

Tween Tween::LocalMove(Transform* transform, const Vector3& to, float duration) {
    return OnTransform("LocalMove", transform, duration, [&] {
        return VectorDriver(transform, &Transform::localPosition, &Transform::SetLocalPosition, to);
    });
}

// Works on the local x component, so under a rotated parent the object travels along the parent's
// x axis and not the world's.
Tween Tween::LocalMoveX(Transform* transform, float to, float duration) {
    return OnTransform("LocalMoveX", transform, duration, [&] {
        return AxisDriver(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, to);
    });
}

Tween Tween::LocalMoveY(Transform* transform, float to, float duration) {
    return OnTransform("LocalMoveY", transform, duration, [&] {
        return AxisDriver(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, to);
    });
}

Tween Tween::LocalMoveZ(Transform* transform, float to, float duration) {
    return OnTransform("LocalMoveZ", transform, duration, [&] {
        return AxisDriver(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, to);
    });
}

// Uses a quaternion driver instead of VectorDriver, because blending Euler angles one by one would
// not follow the shortest arc. A turn from 350 to 10 degrees about one axis covers 20 degrees, not
// 340.
Tween Tween::Rotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
    return OnTransform("Rotate", transform, duration, [&] {
        return std::make_unique<RotationDriver>(transform, eulerDegrees, Space::World);
    });
}

Tween Tween::LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration) {
    return OnTransform("LocalRotate", transform, duration, [&] {
        return std::make_unique<RotationDriver>(transform, eulerDegrees, Space::Self);
    });
}

// The number is an end value for each axis, not a factor: a scale of (1, 2, 1) tweened to 2 ends
// at (2, 2, 2), unless SetRelative changes how the end is read.
Tween Tween::Scale(Transform* transform, float to, float duration) {
    return Scale(transform, Uniform(to), duration);
}

Tween Tween::Scale(Transform* transform, const Vector3& to, float duration) {
    return OnTransform("Scale", transform, duration, [&] {
        return VectorDriver(transform, &Transform::localScale, &Transform::SetLocalScale, to);
    });
}

// One strength is spread evenly over the three axes; pass a vector to the overload below to shake
// them unequally, for instance with 0 for an axis that should get no strength.
Tween Tween::ShakePosition(Transform* transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

// Shakes the local position, so a child can shake while its parent moves. The vibration is built
// from the duration as well, and the Linear ease passes progress through unchanged so that its
// timing is not bent a second time.
Tween Tween::ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                           float randomness, bool fadeOut) {
    return OnTransform(
        "ShakePosition", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(
                transform, VibrationChannel::LocalPosition,
                Vibration::Shake(duration, strength, vibrato, randomness, fadeOut));
        },
        Ease::Linear);
}

Tween Tween::ShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

// Shares Vibration::Shake with the position and scale shakes; only the channel differs, so a
// change to the shake's shape belongs there and affects all three.
Tween Tween::ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato,
                           float randomness, bool fadeOut) {
    return OnTransform(
        "ShakeRotation", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(
                transform, VibrationChannel::LocalRotation,
                Vibration::Shake(duration, strength, vibrato, randomness, fadeOut));
        },
        Ease::Linear);
}

Tween Tween::ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return ShakeScale(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

Tween Tween::ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                        float randomness, bool fadeOut) {
    return OnTransform(
        "ShakeScale", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(
                transform, VibrationChannel::LocalScale,
                Vibration::Shake(duration, strength, vibrato, randomness, fadeOut));
        },
        Ease::Linear);
}

// Differs from a shake in taking a direction and an elasticity in place of strength, randomness
// and fade. Vibration::Punch expects the punch vector before the duration, the reverse of the
// order in Vibration::Shake.
Tween Tween::PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                           float elasticity) {
    return OnTransform(
        "PunchPosition", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(transform, VibrationChannel::LocalPosition,
                                                     Vibration::Punch(punch, duration, vibrato, elasticity));
        },
        Ease::Linear);
}

Tween Tween::PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                           float elasticity) {
    return OnTransform(
        "PunchRotation", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(transform, VibrationChannel::LocalRotation,
                                                     Vibration::Punch(punch, duration, vibrato, elasticity));
        },
        Ease::Linear);
}

// The punch vector is handed to the scale channel as it stands, with no float overload, so an even
// punch needs the same number in all three components.
Tween Tween::PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                        float elasticity) {
    return OnTransform(
        "PunchScale", transform, duration,
        [&] {
            return std::make_unique<VibrationDriver>(transform, VibrationChannel::LocalScale,
                                                     Vibration::Punch(punch, duration, vibrato, elasticity));
        },
        Ease::Linear);
}

// Replaces whatever ease the factory chose, including the Linear of shakes and punches, whose
// timing then follows the new curve.
Tween Tween::SetEase(Ease ease) const {
    if (TweenNode* node = TweenRegistry::Instance().Find(id())) {
        node->ease = ease;
    }
    return *this;
}

// Only sets a flag on the node. Drivers take it as an argument of Capture, so it has to be set
// before the ends are captured; RotationDriver, for one, does not look at it again afterwards.
Tween Tween::SetRelative(bool relative) const {
    if (TweenNode* node = TweenRegistry::Instance().Find(id())) {
        node->relative = relative;
    }
    return *this;
}

// Swaps the ends at capture, so the tween starts at the given value and finishes at the current
// one. It needs the same timing as SetRelative and combines with it: at x = 3, a relative 2 runs
// from 5 to 3. There is no call here to switch it off again.
Tween Tween::From() const {
    if (TweenNode* node = TweenRegistry::Instance().Find(id())) {
        node->from = true;
    }
    return *this;
}

} // namespace engine
