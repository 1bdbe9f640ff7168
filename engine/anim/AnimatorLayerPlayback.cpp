/*
 * Runs the state machine of one layer: it moves the playing states on, finishes cross-fades and
 * starts transitions. Advance steps the current cursor and, during a cross-fade, the next one, and
 * each step may add a span of clip time for events. Once no fade is running, the transitions are
 * tested, and the one that fires goes through Enter, which builds a cursor, and Begin, which jumps
 * or starts a fade. Play and CrossFade use the same helpers from outside. Reset or Play must come
 * before the first Advance, because a default cursor has state -1.
 */
#include "engine/anim/AnimatorLayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Normalised times come from float clocks; a crossing this close counts.
constexpr double kTimeTolerance = 1e-6;

// The index is not checked, so callers must pass a state that exists in this layer.
const AnimatorState& StateOf(const AnimatorLayer& layer, int state) {
    return layer.states[static_cast<size_t>(state)];
}

float Multiplier(const AnimatorState& state, const AnimatorParameters& parameters) {
    return state.speedParameterIndex >= 0 ? parameters.floatAt(state.speedParameterIndex) : 1.0f;
}

// Looping states with an exit time below 1 may leave each loop at that fraction: only on the frame
// that crosses it. Otherwise the exit time is a point after which leaving is allowed.
bool ExitTimeReached(const AnimatorState& state, const AnimatorLayerPlayback::Cursor& cursor,
                     float exitTime) {
    // State time is not wrapped at the end of a loop, so this keeps growing: 2.25 is a quarter of
    // the way through the third loop.
    const double now = cursor.time / state.length();
    if (!state.loops() || exitTime >= 1.0f) {
        return now + kTimeTolerance >= exitTime;
    }
    const double previous = cursor.previousNormalized;
    // Finds the first exit point at or after the previous time. With exit time 0.75 and previous
    // 1.5, ceil(0.75) is 1 and the point is 1.75, so a frame that reaches 1.8 fires.
    double point = std::max(0.0, std::ceil(previous - exitTime)) + exitTime;
    // A point exactly at the previous time belonged to the last frame, so the next loop's point is
    // used, unless the state has just started there.
    if (!cursor.startInclusive && point <= previous) {
        point += 1.0;
    }
    return point <= now + kTimeTolerance;
}

} // namespace

AnimatorLayerPlayback::Cursor AnimatorLayerPlayback::Enter(const AnimatorLayer& layer, int state,
                                                           float normalizedTime,
                                                           const AnimatorParameters& parameters) {
    const AnimatorState& target = StateOf(layer, state);
    const double length = target.length();
    const float cycle = target.cycleOffsetParameterIndex >= 0
                            ? parameters.floatAt(target.cycleOffsetParameterIndex)
                            : target.cycleOffset;
    Cursor cursor;
    cursor.state = state;
    // The cycle offset is kept apart from the time, so it shifts the sampled pose but not the exit
    // times. For a 2 second state, a normalised time of 0.25 and a cycle of 0.5 give time 0.5 and
    // offset 1.0, and the clip is sampled at 1.5 seconds.
    cursor.time = normalizedTime * length;
    cursor.offset = cycle * length;
    cursor.previousNormalized = normalizedTime;
    return cursor;
}

void AnimatorLayerPlayback::Reset(const AnimatorLayer& layer, const AnimatorParameters& parameters) {
    weight = layer.weight;
    Play(layer, layer.defaultStateIndex, 0.0f, parameters);
}

void AnimatorLayerPlayback::Play(const AnimatorLayer& layer, int state, float normalizedTime,
                                 const AnimatorParameters& parameters) {
    current_ = Enter(layer, state, normalizedTime, parameters);
    transitioning_ = false;
}

void AnimatorLayerPlayback::CrossFade(const AnimatorLayer& layer, int state, float seconds,
                                      const AnimatorParameters& parameters) {
    // Only two cursors exist, so the old destination becomes the new starting point at full
    // weight, keeping the time it has reached.
    if (transitioning_) {
        current_ = next_;
        transitioning_ = false;
    }
    Begin(Enter(layer, state, 0.0f, parameters), seconds);
}

void AnimatorLayerPlayback::Begin(Cursor destination, float seconds) {
    // A cut without a fade also keeps duration_ above zero whenever transitioning_ is set, which
    // blend() needs for its division.
    if (seconds <= 0.0f) {
        current_ = destination;
        transitioning_ = false;
        return;
    }
    next_ = destination;
    transitioning_ = true;
    elapsed_ = 0.0f;
    duration_ = seconds;
}

float AnimatorLayerPlayback::blend() const {
    return transitioning_ ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 0.0f;
}

void AnimatorLayerPlayback::Step(const AnimatorLayer& layer, Cursor& cursor,
                                 const AnimatorParameters& parameters, float seconds,
                                 std::vector<AnimationEventSpan>& spans) {
    const AnimatorState& state = StateOf(layer, cursor.state);
    const double before = cursor.time;
    // Both values are taken before the time moves, because ExitTimeReached later compares them
    // with the new time.
    cursor.previousNormalized = before / state.length();
    cursor.startInclusive = cursor.entered;
    cursor.entered = false;
    cursor.time += static_cast<double>(seconds) * state.speed * Multiplier(state, parameters);
    // Negative speed stops at the start of a state that does not loop. There is no stop at the
    // end: time runs on past the length, so exit times above 1 can still be reached.
    if (!state.loops() && cursor.time < 0.0) {
        cursor.time = 0.0;
    }
    // Playing backwards adds no span. A step that does not move adds one only on the first
    // advance, so an event at the very start point is still covered.
    const bool covered = cursor.time > before || (cursor.startInclusive && cursor.time == before);
    if (state.clip && !state.clip->events.empty() && covered) {
        spans.push_back({state.clip.get(), before + cursor.offset, cursor.time + cursor.offset,
                         cursor.startInclusive, state.loops()});
    }
}

void AnimatorLayerPlayback::Advance(const AnimatorLayer& layer, AnimatorParameters& parameters, float seconds,
                                    std::vector<AnimationEventSpan>& spans) {
    Step(layer, current_, parameters, seconds, spans);
    if (transitioning_) {
        Step(layer, next_, parameters, seconds, spans);
        elapsed_ += seconds;
        // The finished fade hands over before transitions are tested, so the new state may already
        // leave in this same call.
        if (elapsed_ >= duration_) {
            current_ = next_;
            transitioning_ = false;
        }
    }
    if (!transitioning_) {
        EvaluateTransitions(layer, parameters);
    }
}

bool AnimatorLayerPlayback::CanFire(const AnimatorLayer& layer, const AnimatorTransition& transition,
                                    const AnimatorParameters& parameters) const {
    // Without this, an any-state transition would restart its own target for as long as its
    // conditions hold.
    if (transition.fromState < 0 && !transition.canTransitionToSelf && transition.toState == current_.state) {
        return false;
    }
    if (transition.hasExitTime &&
        !ExitTimeReached(StateOf(layer, current_.state), current_, transition.exitTime)) {
        return false;
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const AnimatorCondition& condition) { return parameters.Holds(condition); });
}

void AnimatorLayerPlayback::EvaluateTransitions(const AnimatorLayer& layer, AnimatorParameters& parameters) {
    // Any-state transitions are tried first, and the return below allows at most one transition
    // per call.
    for (const bool anyState : {true, false}) {
        for (const AnimatorTransition& transition : layer.transitions) {
            const bool matches = anyState ? transition.fromState < 0 : transition.fromState == current_.state;
            if (matches && CanFire(layer, transition, parameters)) {
                // Triggers are cleared only when a transition fires, so one that was blocked by
                // its exit time finds its trigger still set next frame.
                parameters.ConsumeTriggers(transition);
                Begin(Enter(layer, transition.toState, transition.offset, parameters), transition.duration);
                return;
            }
        }
    }
}

AnimatorStateInfo AnimatorLayerPlayback::Info(const AnimatorLayer& layer, const Cursor& cursor,
                                              const AnimatorParameters& parameters) {
    const AnimatorState& state = StateOf(layer, cursor.state);
    AnimatorStateInfo info;
    info.name = state.name;
    info.layerName = layer.name;
    info.length = state.length();
    info.normalizedTime = static_cast<float>(cursor.time / info.length);
    info.loop = state.loops();
    info.speed = state.speed;
    info.speedMultiplier = Multiplier(state, parameters);
    return info;
}

} // namespace engine
