/*
 * Defines the value that by-name calls carry and the conversions between it and C++ types.
 * ValueKind mirrors the alternatives of Value position by position, so KindOf can turn a variant
 * index into a kind; a new alternative has to go at the same place in both. TypeBuilder uses
 * ValueTraits to list an operation's parameter kinds and to unpack its arguments, and Accepts
 * states which kinds From can take.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {

// What a by-name call can pass: event arguments, constant arguments bound in data, invokes.
enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object };
using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, ObjectId>;

const char* ToString(ValueKind kind);
ValueKind KindOf(const Value& value);

// Left undefined, so using an unsupported type in an operation is a compile error.
template <class T> struct ValueTraits;

template <> struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static Value To(bool v) { return v; }
    // Here and in the other traits, std::get throws std::bad_variant_access if the value holds
    // another alternative.
    static bool From(const Value& v) { return std::get<bool>(v); }
};
template <> struct ValueTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(int v) { return v; }
    static int From(const Value& v) { return std::get<int>(v); }
};
template <> struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static Value To(float v) { return v; }
    static float From(const Value& v) {
        // Carries out the one conversion Accepts permits: an int 3 arrives as 3.0f.
        return std::holds_alternative<int>(v) ? static_cast<float>(std::get<int>(v)) : std::get<float>(v);
    }
};
template <> struct ValueTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(const std::string& v) { return v; }
    // Returned by value, so an operation taking const std::string& is bound to a temporary that
    // ends with the call; it must copy what it keeps.
    static std::string From(const Value& v) { return std::get<std::string>(v); }
};
template <> struct ValueTraits<Vector2> {
    static constexpr ValueKind kind = ValueKind::Vector2;
    static Value To(const Vector2& v) { return v; }
    static Vector2 From(const Value& v) { return std::get<Vector2>(v); }
};
template <> struct ValueTraits<Vector3> {
    static constexpr ValueKind kind = ValueKind::Vector3;
    static Value To(const Vector3& v) { return v; }
    static Vector3 From(const Value& v) { return std::get<Vector3>(v); }
};
template <> struct ValueTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static Value To(const Color& v) { return v; }
    static Color From(const Value& v) { return std::get<Color>(v); }
};
// Enumerations travel as their integer value.
template <class E>
    requires std::is_enum_v<E>
struct ValueTraits<E> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(E v) { return static_cast<int>(v); }
    // The number isn't checked against the enumerators, so the method may receive one that has no
    // name.
    static E From(const Value& v) { return static_cast<E>(std::get<int>(v)); }
};
// Objects travel as handles; a gone object arrives as null.
template <class T>
    requires std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>
struct ValueTraits<T> {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    static constexpr ValueKind kind = ValueKind::Object;
    // Null becomes a default ObjectId, and the handle does not keep the object alive.
    static Value To(T v) { return v != nullptr ? v->id() : ObjectId{}; }
    // The dynamic_cast also turns a live object of an unrelated type into null, so operations
    // taking a pointer must expect null.
    static T From(const Value& v) { return dynamic_cast<T>(Object::Resolve(std::get<ObjectId>(v))); }
};

// Whether a value of kind `given` may be passed where `wanted` is expected (an int may go to a float).
bool Accepts(ValueKind wanted, ValueKind given);

} // namespace engine
