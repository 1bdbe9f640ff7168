/*
 * Gives a field type its four static operations: a readable type name, reading from JSON, writing
 * to JSON and cloning. The compiler picks the specialisation from the field's type, and lists and
 * records recurse into the serializers of their contents. Read returns nothing: a problem goes
 * into the LoadContext, and callers that need to know compare the error count. The CloneContext is
 * passed down through lists and records because references inside them may have to point at a
 * different object in the copy.
 */
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadContext.h"
#include "engine/assets/SerializerFwd.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace detail {
bool ReadNumber(const Json& value, double& out, LoadContext& context);
// The array must have exactly count elements and out must have room for them; what is the wording
// of the expected shape in the error message.
bool ReadFloats(const Json& value, float* out, size_t count, LoadContext& context, const char* what);
const TypeInfo* RecordInfo(std::type_index type, LoadContext* context);
void ReadRecord(const TypeInfo& info, const Json& value, void* record, LoadContext& context);
Json WriteRecord(const TypeInfo& info, const void* record);
std::string ReferenceLabel(const Object* object);
GameObject* AsGameObject(Object* object);
} // namespace detail

// How a field type is read from JSON, written back (for the inspector and dumps) and copied on
// Instantiate. Specialise for a new field type. This general form serves plain records registered
// with Register<T>() (kind Record): a JSON object of their fields.
template <class T, class Enable> struct Serializer {
    static std::string TypeName() {
        const TypeInfo* info = detail::RecordInfo(std::type_index(typeid(T)), nullptr);
        return info != nullptr ? info->name() : "record";
    }
    // An unregistered type adds an error and leaves out unchanged, whereas Write turns it into
    // null and TypeName into "record".
    static void Read(const Json& value, T& out, LoadContext& context) {
        if (const TypeInfo* info = detail::RecordInfo(std::type_index(typeid(T)), &context)) {
            detail::ReadRecord(*info, value, &out, context);
        }
    }
    static Json Write(const T& value) {
        const TypeInfo* info = detail::RecordInfo(std::type_index(typeid(T)), nullptr);
        return info != nullptr ? detail::WriteRecord(*info, &value) : Json();
    }
    static void Clone(const T& source, T& target, const CloneContext& context) {
        // The whole-object copy comes first because it also carries members that are not
        // registered as fields. CloneFields then redoes the registered ones with the context; in
        // the opposite order the copy would overwrite references that had just been remapped.
        target = source;
        if (const TypeInfo* info = detail::RecordInfo(std::type_index(typeid(T)), nullptr)) {
            info->CloneFields(&source, &target, context);
        }
    }
};

template <> struct Serializer<bool> {
    static std::string TypeName() { return "bool"; }
    static void Read(const Json& value, bool& out, LoadContext& context) {
        // There is no conversion from other kinds of value: 0, 1 and "true" are errors.
        if (!value.is_boolean()) {
            context.Error("expected true or false, got " + DescribeJson(value));
            return;
        }
        out = value.get<bool>();
    }
    static Json Write(bool value) { return value; }
    static void Clone(const bool& source, bool& target, const CloneContext&) { target = source; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_floating_point_v<T>
struct Serializer<T> {
    static std::string TypeName() { return std::is_integral_v<T> ? "integer" : "number"; }
    static void Read(const Json& value, T& out, LoadContext& context) {
        // Integers go through double as well, so 3.0 is accepted for an integer field.
        double number = 0.0;
        if (!detail::ReadNumber(value, number, context)) {
            return;
        }
        if constexpr (std::is_integral_v<T>) {
            // 2^digits bounds T exactly as a double, where T's own maximum may round up past it.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            // For int8_t the limit is 2^7 = 128, so -128 to 127 pass; for uint8_t it is 2^8 = 256,
            // so 255 passes while 256 and -1 fail. The floor test refuses fractions such as 2.5.
            if (std::floor(number) != number || number < (std::is_signed_v<T> ? -limit : 0.0) ||
                number >= limit) {
                context.Error("expected an integer, got " + DescribeJson(value));
                return;
            }
        } else if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            // Matters for float, where 1e39 is finite as a double but too large. For double itself
            // this branch cannot be reached, since ReadNumber has already refused non-finite
            // values.
            context.Error("expected a number within the range of a float, got " + DescribeJson(value));
            return;
        }
        // The range checks above must stay ahead of this cast, as converting an out-of-range
        // floating value is undefined.
        out = static_cast<T>(number);
    }
    static Json Write(T value) { return value; }
    static void Clone(const T& source, T& target, const CloneContext&) { target = source; }
};

template <> struct Serializer<std::string> {
    static std::string TypeName() { return "string"; }
    static void Read(const Json& value, std::string& out, LoadContext& context) {
        if (!value.is_string()) {
            context.Error("expected a string, got " + DescribeJson(value));
            return;
        }
        out = value.get<std::string>();
    }
    static Json Write(const std::string& value) { return value; }
    static void Clone(const std::string& source, std::string& target, const CloneContext&) {
        target = source;
    }
};

template <> struct Serializer<Vector2> {
    static std::string TypeName() { return "Vector2"; }
    static void Read(const Json& value, Vector2& out, LoadContext& context) {
        // Read into a local buffer because ReadFloats may fill part of it before failing; out is
        // assigned only once both numbers are good.
        float v[2];
        if (detail::ReadFloats(value, v, 2, context, "[x, y]")) {
            out = Vector2(v[0], v[1]);
        }
    }
    static Json Write(const Vector2& value) { return Json::array({value.x, value.y}); }
    static void Clone(const Vector2& source, Vector2& target, const CloneContext&) { target = source; }
};

template <> struct Serializer<Vector3> {
    static std::string TypeName() { return "Vector3"; }
    static void Read(const Json& value, Vector3& out, LoadContext& context) {
        float v[3];
        // The length must match exactly: [1, 2] is refused, not padded with a zero.
        if (detail::ReadFloats(value, v, 3, context, "[x, y, z]")) {
            out = Vector3(v[0], v[1], v[2]);
        }
    }
    static Json Write(const Vector3& value) { return Json::array({value.x, value.y, value.z}); }
    static void Clone(const Vector3& source, Vector3& target, const CloneContext&) { target = source; }
};

// Rotations are written as Euler angles in degrees.
template <> struct Serializer<Quaternion> {
    static std::string TypeName() { return "rotation"; }
    static void Read(const Json& value, Quaternion& out, LoadContext& context) {
        float v[3];
        if (detail::ReadFloats(value, v, 3, context, "Euler angles [x, y, z]")) {
            out = Quaternion::Euler(v[0], v[1], v[2]);
        }
    }
    // The angles are computed back from the quaternion, which does not keep the ones it was made
    // from. Several triples describe the same rotation, so a file's 370 degrees about one axis
    // need not come back as 370.
    static Json Write(const Quaternion& value) {
        const Vector3 e = value.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void Clone(const Quaternion& source, Quaternion& target, const CloneContext&) { target = source; }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct Serializer<Color> {
    static std::string TypeName() { return "Color"; }
    static void Read(const Json& value, Color& out, LoadContext& context);
    // The hex form is written even if the colour was read from an array.
    static Json Write(const Color& value) { return value.ToHex(); }
    static void Clone(const Color& source, Color& target, const CloneContext&) { target = source; }
};

// Layer masks: a list of layer names, or the raw bit pattern as an integer.
template <> struct Serializer<LayerMask> {
    static std::string TypeName() { return "layer mask"; }
    static void Read(const Json& value, LayerMask& out, LoadContext& context);
    static Json Write(const LayerMask& value);
    static void Clone(const LayerMask& source, LayerMask& target, const CloneContext&) { target = source; }
};

// Enumerations are stored by member name, looked up in the EnumInfo registered for E. Reading
// needs that registration and reports an error without it; writing falls back to the plain number
// when the type or the value has no registered name.
template <class E>
    requires std::is_enum_v<E>
struct Serializer<E> {
    static const EnumInfo* Info() { return TypeRegistry::FindEnum(std::type_index(typeid(E))); }
    static std::string TypeName() {
        const EnumInfo* info = Info();
        return info != nullptr ? info->name : "enum";
    }
    static void Read(const Json& value, E& out, LoadContext& context) {
        const EnumInfo* info = Info();
        if (info == nullptr) {
            context.Error("enumeration type is not registered");
            return;
        }
        if (value.is_string()) {
            // ValueOf returns a pointer so that null can mean "no such name" while 0 remains a
            // valid member value.
            if (const int* member = info->ValueOf(value.get<std::string>())) {
                out = static_cast<E>(*member);
                return;
            }
        }
        // Reached both by an unknown name and by a value that is not a string, so a number is
        // refused even if a member has that value. The message lists the accepted names, separated
        // by commas.
        std::string names;
        for (const auto& [name, number] : info->members) {
            names += (names.empty() ? "" : ", ") + name;
        }
        context.Error("expected one of " + info->name + " (" + names + "), got " + DescribeJson(value));
    }
    static Json Write(E value) {
        const EnumInfo* info = Info();
        const std::string* name = info != nullptr ? info->NameOf(static_cast<int>(value)) : nullptr;
        return name != nullptr ? Json(*name) : Json(static_cast<int>(value));
    }
    static void Clone(const E& source, E& target, const CloneContext&) { target = source; }
};

// References: {"ref": "id"}, {"ref": "id/Child/Path", "component": "Type"}, {"asset": "file"},
// {"prefab": "file"} or null. A reference to an object where a component is wanted picks the
// object's first component of that kind (or the named one).
template <class T> struct Serializer<Ref<T>> {
    static std::string TypeName() { return "reference"; }
    // Tries the object itself first, in which case a "component" key is not looked at. Otherwise
    // the components of a game object are searched in list order, and the first that converts to T
    // wins. Null means that nothing fits.
    static T* Cast(Object* object, const Json& reference) {
        if (T* direct = dynamic_cast<T*>(object)) {
            return direct;
        }
        GameObject* gameObject = detail::AsGameObject(object);
        if (gameObject == nullptr) {
            return nullptr;
        }
        const std::string wanted = reference.is_object() ? reference.value("component", std::string()) : "";
        for (const auto& component : gameObject->components()) {
            // A named component must match the type name exactly. Without a name, the cast below
            // also accepts components of types derived from T.
            if (!wanted.empty() && component->typeName() != wanted) {
                continue;
            }
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    static void Read(const Json& value, Ref<T>& out, LoadContext& context) {
        // An explicit null is valid and clears the field, unlike a failed lookup, which leaves the
        // old reference in place.
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        Object* object = context.ResolveReference(value);
        // No error is added at this point; the function just stops with out unchanged.
        if (object == nullptr) {
            return;
        }
        T* target = Cast(object, value);
        if (target == nullptr) {
            context.Error("the referenced object " + detail::ReferenceLabel(object) +
                          " has nothing of the kind this field needs");
            return;
        }
        out = target;
    }
    // The result is the label used in messages, or JSON null if get() yields nothing.
    static Json Write(const Ref<T>& value) {
        T* target = value.get();
        return target != nullptr ? Json(detail::ReferenceLabel(dynamic_cast<const Object*>(target))) : Json();
    }
    // Asks the context which object the copy should refer to. If Map returns the same object, or
    // get() yields null, the source Ref is copied as it is. If the mapped object is not a T, the
    // cast gives null and the target is cleared.
    static void Clone(const Ref<T>& source, Ref<T>& target, const CloneContext& context) {
        T* pointer = source.get();
        Object* object = dynamic_cast<Object*>(pointer);
        Object* mapped = object != nullptr ? context.Map(object) : nullptr;
        target = mapped == object ? source : Ref<T>(dynamic_cast<T*>(mapped));
    }
};

// T must be default-constructible, since Read creates the elements before filling them. bool does
// not fit, because the elements of std::vector<bool> cannot bind to a bool reference.
template <class T> struct Serializer<std::vector<T>> {
    static std::string TypeName() { return "list of " + Serializer<T>::TypeName(); }
    static void Read(const Json& value, std::vector<T>& out, LoadContext& context) {
        if (!value.is_array()) {
            context.Error("expected a list, got " + DescribeJson(value));
            return;
        }
        // The list is replaced, not merged: elements start from their defaults, so a record
        // element that omits a field does not inherit it from the old list.
        std::vector<T> items(value.size());
        // Element reads return nothing, so success is judged by the error count, and errors from
        // earlier fields must not count. With 2 errors before and 3 after, one was added here and
        // out stays as it was. The loop does not stop at a bad element, so later ones are checked
        // too.
        const size_t before = context.errors().size();
        for (size_t i = 0; i < value.size(); ++i) {
            auto scope = context.Enter(i);
            Serializer<T>::Read(value[i], items[i], context);
        }
        if (context.errors().size() == before) {
            out = std::move(items);
        }
    }
    static Json Write(const std::vector<T>& value) {
        Json out = Json::array();
        for (const T& item : value) {
            out.push_back(Serializer<T>::Write(item));
        }
        return out;
    }
    static void Clone(const std::vector<T>& source, std::vector<T>& target, const CloneContext& context) {
        // Sized first so that target[i] exists for each source element. Cloning one by one,
        // instead of copying the vector, lets references inside the elements be remapped.
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            Serializer<T>::Clone(source[i], target[i], context);
        }
    }
};

} // namespace engine
