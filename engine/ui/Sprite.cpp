/*
 * Converts sprites to and from Json: a string sets the shape alone, while an object is read field
 * by field through the type's record info.
 */
#include "engine/ui/Sprite.h"

#include <typeindex>

#include "engine/ui/SpriteSerializer.h"

namespace engine {

namespace {

const TypeInfo* SpriteInfo(LoadContext* context) {
    return detail::RecordInfo(std::type_index(typeid(Sprite)), context);
}

} // namespace

void Serializer<Sprite>::Read(const Json& value, Sprite& out, LoadContext& context) {
    if (value.is_string()) {
        // The other fields keep whatever out already holds.
        Serializer<SpriteShape>::Read(value, out.shape, context);
        return;
    }
    if (!value.is_object()) {
        context.Error("expected a shape name or {\"shape\": ..., \"cornerRadius\": ...}, got " +
                      DescribeJson(value));
        return;
    }
    if (const TypeInfo* info = SpriteInfo(&context)) {
        detail::ReadRecord(*info, value, &out, context);
    }
}

Json Serializer<Sprite>::Write(const Sprite& value) {
    const TypeInfo* info = SpriteInfo(nullptr);
    // Without record info only the shape name is written, leaving out radius, ring width and tint.
    return info != nullptr ? detail::WriteRecord(*info, &value) : Serializer<SpriteShape>::Write(value.shape);
}

} // namespace engine
