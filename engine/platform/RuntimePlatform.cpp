/*
 * Maps each platform to its enumerator's name. The switch has no default, so compilers can warn
 * about an unhandled enumerator; a value outside the enum yields "?".
 */
#include "engine/platform/RuntimePlatform.h"

namespace engine {

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    return "?";
}

} // namespace engine
