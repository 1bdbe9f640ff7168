/*
 * Names the value kinds, reads the kind of a value and decides which kinds may stand in for
 * another.
 */
#include "engine/assets/Value.h"

namespace engine {

const char* ToString(ValueKind kind) {
    switch (kind) {
    case ValueKind::None:
        return "nothing";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Float:
        return "float";
    case ValueKind::String:
        return "string";
    case ValueKind::Vector2:
        return "Vector2";
    case ValueKind::Vector3:
        return "Vector3";
    case ValueKind::Color:
        return "Color";
    case ValueKind::Object:
        return "object";
    }
    // Reached only by a number outside the enumeration.
    return "?";
}

ValueKind KindOf(const Value& value) {
    // Relies on ValueKind listing its members in the order of the variant's alternatives.
    return static_cast<ValueKind>(value.index());
}

bool Accepts(ValueKind wanted, ValueKind given) {
    // Widening goes one way: an int passes for a float, but not a float for an int.
    return wanted == given || (wanted == ValueKind::Float && given == ValueKind::Int);
}

} // namespace engine
