#pragma once

#include <vector>

#include "engine/anim/AnimationEventSpan.h"
#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

// The state machine of one layer of one animator: which state plays, how far, and the cross-fade
// to the next one. Transitions do not interrupt a cross-fade in progress; Play and CrossFade do.
class AnimatorLayerPlayback {
public:
    // One playing state. Its clip is sampled at time + offset (the cycle offset).
    struct Cursor {
        int state = -1;
        double time = 0.0;               // seconds of state time; time / length is the normalised time
        double offset = 0.0;             // seconds
        double previousNormalized = 0.0; // before the latest advance
        bool entered = true;             // not advanced since it started
        bool startInclusive = false;     // the latest advance began at its start point
    };

    void Reset(const AnimatorLayer& layer, const AnimatorParameters& parameters);
    void Play(const AnimatorLayer& layer, int state, float normalizedTime,
              const AnimatorParameters& parameters);
    // Blends from what plays now to `state` over `seconds`; an unfinished cross-fade is completed first.
    void CrossFade(const AnimatorLayer& layer, int state, float seconds,
                   const AnimatorParameters& parameters);

    // Moves the playing states on by `seconds` of animator time, adding the clip spans they covered,
    // then starts the first transition (any-state ones first, each list in order) whose conditions
    // and exit time hold.
    void Advance(const AnimatorLayer& layer, AnimatorParameters& parameters, float seconds,
                 std::vector<AnimationEventSpan>& spans);

    const Cursor& current() const { return current_; }
    const Cursor* next() const { return transitioning_ ? &next_ : nullptr; }
    bool inTransition() const { return transitioning_; }
    float blend() const; // 0..1: the weight of the next state

    float weight = 1.0f; // the layer's weight; layer 0 always counts fully

    static AnimatorStateInfo Info(const AnimatorLayer& layer, const Cursor& cursor,
                                  const AnimatorParameters& parameters);

private:
    static Cursor Enter(const AnimatorLayer& layer, int state, float normalizedTime,
                        const AnimatorParameters& parameters);
    static void Step(const AnimatorLayer& layer, Cursor& cursor, const AnimatorParameters& parameters,
                     float seconds, std::vector<AnimationEventSpan>& spans);
    bool CanFire(const AnimatorLayer& layer, const AnimatorTransition& transition,
                 const AnimatorParameters& parameters) const;
    void EvaluateTransitions(const AnimatorLayer& layer, AnimatorParameters& parameters);
    void Begin(Cursor destination, float seconds);

    Cursor current_;
    Cursor next_;
    bool transitioning_ = false;
    float elapsed_ = 0.0f;  // seconds into the cross-fade
    float duration_ = 0.0f; // seconds
};

} // namespace engine
