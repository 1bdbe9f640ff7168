/*
 * Turns a list of timed keys into a colour for a given time, and loads such a list from JSON.
 * Reading checks and sorts the keys, and evaluation relies on that ascending order.
 */
#include "engine/anim/ColorGradient.h"

#include <algorithm>

#include "engine/anim/ColorGradientSerializer.h"

namespace engine {

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) {
        return Color::white();
    }
    // Times outside the keys take the nearest end colour. With keys at 0.2 and 0.6, t = 0.3 blends
    // a quarter of the way.
    if (t <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const GradientColorKey& a = keys[i - 1];
            const GradientColorKey& b = keys[i];
            const float span = b.time - a.time;
            return span > 0.0f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

void Serializer<ColorGradient>::Read(const Json& value, ColorGradient& out, LoadContext& context) {
    std::vector<GradientColorKey> keys;
    // Errors collect in the context, so a grown count means a key failed; `out` then keeps its old
    // keys.
    const size_t before = context.errors().size();
    Serializer<std::vector<GradientColorKey>>::Read(value, keys, context);
    if (context.errors().size() != before) {
        return;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        // Written as a negated range test so that NaN is rejected too.
        if (!(keys[i].time >= 0.0f && keys[i].time <= 1.0f)) {
            auto scope = context.Enter(i);
            context.Error("gradient key times lie in 0..1");
            return;
        }
    }
    // Stable, so keys sharing a time keep their listed order, which decides the colours on either
    // side of a hard step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    out.keys = std::move(keys);
}

} // namespace engine
