#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

// Whether a state loops: as its clip says, or forced either way.
enum class AnimatorLoop { FromClip, Loop, Once };

// One node of a layer's state machine: a clip played at a speed. A state without a clip lasts one
// second and poses nothing.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter; // a float parameter multiplying speed; empty for none
    AnimatorLoop loop = AnimatorLoop::FromClip;
    float cycleOffset = 0.0f;         // normalised phase the clip is shifted by
    std::string cycleOffsetParameter; // a float parameter read on entry instead; empty for none

    int speedParameterIndex = -1; // resolved when the controller is prepared
    int cycleOffsetParameterIndex = -1;

    float length() const { return clip ? clip->length : 1.0f; }
    bool loops() const {
        return loop == AnimatorLoop::FromClip ? (clip && clip->loop) : loop == AnimatorLoop::Loop;
    }
};

} // namespace engine
