/*
 * Maps each haptic type to a string literal, which the caller must not free; "?" comes back only
 * for a value outside the enum.
 */
#include "engine/platform/HapticType.h"

namespace engine {

const char* ToString(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return "Selection";
    case HapticType::Light:
        return "Light";
    case HapticType::Medium:
        return "Medium";
    case HapticType::Heavy:
        return "Heavy";
    case HapticType::Success:
        return "Success";
    case HapticType::Warning:
        return "Warning";
    case HapticType::Failure:
        return "Failure";
    }
    return "?";
}

} // namespace engine
