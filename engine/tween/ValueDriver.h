#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Drives any value that blends linearly (float, Vector2, Vector3, Color) through a getter and a
// setter, both called with the target alive. Unclamped, so overshooting eases overshoot the value.
template <class Value, class Getter, class Setter> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter getter, Setter setter, const Value& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Capture(bool relative, bool from) override {
        const Value current = getter_();
        const Value given = relative ? current + end_ : end_;
        start_ = from ? given : current;
        end_ = from ? current : given;
    }

    void Apply(float t) override { setter_(Blend(start_, end_, t)); }

private:
    static float Blend(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
    static Vector2 Blend(const Vector2& a, const Vector2& b, float t) {
        return Vector2::LerpUnclamped(a, b, t);
    }
    static Vector3 Blend(const Vector3& a, const Vector3& b, float t) {
        return Vector3::LerpUnclamped(a, b, t);
    }
    static Color Blend(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }

    Getter getter_;
    Setter setter_;
    Value start_{};
    Value end_;
};

} // namespace engine
