#pragma once

#include <string>

namespace engine {

// A call made each time a clip's playback passes `time`: the registered operation `function` on every
// component of the animated object that has one of that name. An operation with one parameter gets
// the argument of its kind (int, float, string; a bool takes intParameter != 0).
struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    int frame = -1;    // when >= 0, replaces time with frame / the clip's frame rate
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

} // namespace engine
