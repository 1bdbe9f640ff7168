/*
 * Reads a range from either a single number or a [min, max] pair, and writes back the shorter form
 * that fits. A rejected value reports an error and leaves `out` as it was.
 */
#include "engine/anim/ParticleRange.h"
#include "engine/anim/ParticleRangeSerializer.h"

namespace engine {

void Serializer<ParticleRange>::Read(const Json& value, ParticleRange& out, LoadContext& context) {
    if (value.is_array()) {
        float bounds[2];
        if (!detail::ReadFloats(value, bounds, 2, context, "[min, max]")) {
            return;
        }
        // Equal bounds pass and act as a constant.
        if (bounds[1] < bounds[0]) {
            context.Error("expected [min, max] with min <= max");
            return;
        }
        out = ParticleRange(bounds[0], bounds[1]);
        return;
    }
    if (!value.is_number()) {
        context.Error("expected a number or [min, max], got " + DescribeJson(value));
        return;
    }
    double number = 0.0;
    if (detail::ReadNumber(value, number, context)) {
        out = ParticleRange(static_cast<float>(number));
    }
}

Json Serializer<ParticleRange>::Write(const ParticleRange& value) {
    // [2, 2] is written as 2, which reads back as the same range.
    return value.min == value.max ? Json(value.min) : Json::array({value.min, value.max});
}

} // namespace engine
