#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

class Object;
class Transform;

// A tween of one value. It plays from the next tween update on (the current frame's, when made
// before the tween system runs), reads its start value when its delay is over, and its slot is
// freed when it ends or is killed. Transform tweens target their Transform. Durations and delays
// in seconds, negative ones count as 0. A null transform or element gives an inactive handle and
// a warning.
class Tween : public TweenControls<Tween> {
public:
    using TweenControls::TweenControls;

    // World position.
    static Tween Move(Transform* transform, const Vector3& to, float duration);
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    // Position in the parent's space. The one-axis moves leave the other axes to other tweens.
    static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    // To Euler angles in degrees, along the shortest arc.
    static Tween Rotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    static Tween LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    // Local scale.
    static Tween Scale(Transform* transform, float to, float duration);
    static Tween Scale(Transform* transform, const Vector3& to, float duration);

    // Shakes of the local position (units), local rotation (degrees) or local scale around the
    // value at the start, ending exactly on it. vibrato: direction changes per second; randomness:
    // degrees each new direction may stray from the reverse of the last, [0, 180]; fadeOut: the
    // amplitude falls to zero. Directions come from engine::Random. Linear unless eased.
    static Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    // Punches: a swing by `punch` and back, oscillating vibrato times per second with falling
    // amplitude; elasticity [0, 1] is how far each swing goes past the start value. End exactly on
    // the start value. Linear unless eased.
    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // Any float, Vector2, Vector3 or Color through a getter and a setter; the value type is what
    // the getter returns. Set a target with SetTarget to make it stop with that object.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& to,
                    float duration);
    // Interface elements: colour, alpha (an element's own alpha when it has one, else colour.a)
    // and fill amount. Each targets the element.
    template <ColorTarget T> static Tween Tint(T* element, const Color& to, float duration);
    template <class T>
        requires AlphaTarget<T> || ColorTarget<T>
    static Tween Fade(T* element, float to, float duration);
    template <FillTarget T> static Tween Fill(T* element, float to, float duration);

    // A tween of `driver`'s value; every factory ends here, and other modules may add their own.
    static Tween Create(const Object* target, std::unique_ptr<TweenDriver> driver, float duration,
                        Ease ease = Ease::OutQuad);

    // Default OutQuad.
    Tween SetEase(Ease ease) const;
    // The given end is an offset from the start value. Before the tween starts.
    Tween SetRelative(bool relative = true) const;
    // Swaps the ends: starts at the given value and goes to the current one. Before it starts.
    Tween From() const;

private:
    // The transform factories' common start: no transform is refused with a warning; otherwise
    // the driver from `makeDriver` animates it. Shakes and punches pass Ease::Linear and end where
    // they began.
    template <class MakeDriver>
    static Tween OnTransform(const char* factory, Transform* transform, float duration, MakeDriver makeDriver,
                             Ease ease = Ease::OutQuad);
    static Tween Refused(const char* factory);
};

template <class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& to,
                float duration) {
    using Value = std::decay_t<std::invoke_result_t<Getter&>>;
    return Create(
        nullptr,
        std::make_unique<ValueDriver<Value, Getter, Setter>>(std::move(getter), std::move(setter), to),
        duration);
}

template <ColorTarget T> Tween Tween::Tint(T* element, const Color& to, float duration) {
    if (element == nullptr) {
        return Refused("Tint");
    }
    const Ref<T> ref(element);
    return To([ref] { return ref ? Color(ref.get()->color()) : Color(); },
              [ref](const Color& color) {
                  if (T* target = ref.get()) {
                      target->SetColor(color);
                  }
              },
              to, duration)
        .SetTarget(element);
}

template <class T>
    requires AlphaTarget<T> || ColorTarget<T>
Tween Tween::Fade(T* element, float to, float duration) {
    if (element == nullptr) {
        return Refused("Fade");
    }
    const Ref<T> ref(element);
    if constexpr (AlphaTarget<T>) {
        return To([ref] { return ref ? static_cast<float>(ref.get()->alpha()) : 0.0f; },
                  [ref](float alpha) {
                      if (T* target = ref.get()) {
                          target->SetAlpha(alpha);
                      }
                  },
                  to, duration)
            .SetTarget(element);
    } else {
        return To([ref] { return ref ? Color(ref.get()->color()).a : 0.0f; },
                  [ref](float alpha) {
                      if (T* target = ref.get()) {
                          target->SetColor(Color(target->color()).WithAlpha(alpha));
                      }
                  },
                  to, duration)
            .SetTarget(element);
    }
}

template <FillTarget T> Tween Tween::Fill(T* element, float to, float duration) {
    if (element == nullptr) {
        return Refused("Fill");
    }
    const Ref<T> ref(element);
    return To([ref] { return ref ? static_cast<float>(ref.get()->fillAmount()) : 0.0f; },
              [ref](float amount) {
                  if (T* target = ref.get()) {
                      target->SetFillAmount(amount);
                  }
              },
              to, duration)
        .SetTarget(element);
}

} // namespace engine
