/*
 * Does the part of reading and writing JSON field values that needs no template: checked numbers,
 * records walked through their registered fields, labels for references, colours and layer masks.
 * The templates in the header call the detail functions with a type-erased record pointer or a
 * plain float buffer. Problems are added to the LoadContext under the path opened with Enter, so a
 * scope has to be open while Error runs. Nothing is thrown on purpose here; callers learn of a
 * failure from a bool or from the context's errors.
 */
#include "engine/assets/Serializer.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/assets/Asset.h"

namespace engine {

namespace detail {

// The result decides whether out may be used: a non-finite number has already been stored in out
// when false is returned.
bool ReadNumber(const Json& value, double& out, LoadContext& context) {
    if (!value.is_number()) {
        context.Error("expected a number, got " + DescribeJson(value));
        return false;
    }
    out = value.get<double>();
    if (!std::isfinite(out)) {
        context.Error("expected a finite number");
        return false;
    }
    return true;
}

// Fills out as it goes, so a failure can leave it half written: [1, "a", 3] stores 1 and then
// returns false. Callers pass a temporary buffer for this reason.
bool ReadFloats(const Json& value, float* out, size_t count, LoadContext& context, const char* what) {
    if (!value.is_array() || value.size() != count) {
        context.Error(std::string("expected ") + what + ", got " + DescribeJson(value));
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            auto scope = context.Enter(i);
            context.Error("expected a number, got " + DescribeJson(value[i]));
            return false;
        }
        const double number = value[i].get<double>();
        // The negated comparison also refuses NaN, which a plain "greater than" test would let
        // through. The check has to precede the cast, because converting a double such as 1e39 to
        // a float that cannot hold it is undefined.
        if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            auto scope = context.Enter(i);
            context.Error("expected a number within the range of a float, got " + DescribeJson(value[i]));
            return false;
        }
        out[i] = static_cast<float>(number);
    }
    return true;
}

// With a null context a missing type is silent, and the caller picks its own fallback. The name in
// the message is the compiler's spelling of the type, which may differ from the one in the source.
const TypeInfo* RecordInfo(std::type_index type, LoadContext* context) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (info == nullptr && context != nullptr) {
        context->Error(std::string("the record type ") + type.name() + " is not registered");
    }
    return info;
}

// Works from the keys present in the JSON, so a field that is left out keeps the value the record
// already had. An unknown key is reported and the remaining keys are still read, which means a
// record with errors can end up partly updated.
void ReadRecord(const TypeInfo& info, const Json& value, void* record, LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object with the fields of " + info.name() + ", got " +
                      DescribeJson(value));
        return;
    }
    for (const auto& [key, fieldValue] : value.items()) {
        auto scope = context.Enter(key);
        const FieldInfo* field = info.FindField(key);
        if (field == nullptr) {
            context.Error(info.name() + " has no field '" + key + "'");
            continue;
        }
        field->read(record, fieldValue, context);
    }
}

Json WriteRecord(const TypeInfo& info, const void* record) {
    Json out = Json::object();
    for (const FieldInfo* field : info.AllFields()) {
        out[field->name] = field->write(record);
    }
    return out;
}

// Makes text for messages and display, not the {"ref": ...} form. A component is labelled by its
// object's name and its own type, as in 'Lamp' (Light), so it must already be attached to an
// object.
std::string ReferenceLabel(const Object* object) {
    if (object == nullptr) {
        return "null";
    }
    if (const auto* asset = dynamic_cast<const Asset*>(object)) {
        return "'" + asset->path() + "'";
    }
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        return "'" + component->gameObject()->name() + "' (" + component->typeName() + ")";
    }
    return "'" + object->name() + "'";
}

GameObject* AsGameObject(Object* object) {
    return dynamic_cast<GameObject*>(object);
}

} // namespace detail

void Serializer<Color>::Read(const Json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        if (auto parsed = Color::FromHex(value.get<std::string>())) {
            out = *parsed;
            return;
        }
        context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(value));
        return;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour while a fourth element replaces
        // it.
        float channels[4] = {0, 0, 0, 1};
        if (detail::ReadFloats(value, channels, value.size(), context, "[r, g, b] or [r, g, b, a]")) {
            out = Color(channels[0], channels[1], channels[2], channels[3]);
        }
        return;
    }
    context.Error("expected a colour \"#RRGGBB\" or [r, g, b, a], got " + DescribeJson(value));
}

void Serializer<LayerMask>::Read(const Json& value, LayerMask& out, LoadContext& context) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        const long long bits = value.get<long long>();
        if (bits < -1 || bits > 0xFFFFFFFFll) {
            context.Error("a layer mask number must fit in 32 bits");
            return;
        }
        // -1 is the shorthand for all 32 bits, the same mask as 4294967295.
        out.value = bits == -1 ? 0xFFFFFFFFu : static_cast<uint32_t>(bits);
        return;
    }
    if (!value.is_array()) {
        context.Error("expected a list of layer names, got " + DescribeJson(value));
        return;
    }
    // Collected in a local mask so that a bad name further down the list leaves out unchanged.
    LayerMask mask;
    for (size_t i = 0; i < value.size(); ++i) {
        auto scope = context.Enter(i);
        // An element that is not a string becomes -1 and shares the error for an unknown name.
        const int layer = value[i].is_string() ? Layers::NameToLayer(value[i].get<std::string>()) : -1;
        if (layer < 0) {
            context.Error("expected a layer name, got " + DescribeJson(value[i]));
            return;
        }
        // Layers 2 and 5 add the bits 4 and 32; naming a layer twice changes nothing.
        mask.value |= 1u << layer;
    }
    out = mask;
}

Json Serializer<LayerMask>::Write(const LayerMask& value) {
    Json names = Json::array();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (value.Contains(layer)) {
            const std::string& name = Layers::LayerToName(layer);
            names.push_back(name.empty() ? Json(layer) : Json(name));
        }
    }
    return names;
}

} // namespace engine
