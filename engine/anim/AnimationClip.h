#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/TransformCurve.h"
#include "engine/assets/Asset.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Keyframed motion of an object's child transforms plus timed events. A shared asset
// ({"type": "AnimationClip", "fields": {...}}) or built in code and then prepared.
class AnimationClip : public Asset {
public:
    float frameRate = 30.0f; // frames per second, > 0
    // Seconds; 0 means up to the last key or event, and never shorter than one frame.
    float length = 0.0f;
    bool loop = false;
    std::vector<TransformCurve> curves;
    std::vector<AnimationEvent> events; // sorted by time once prepared

    void OnAssetLoaded() override { Prepare(); }

    // Checks the data, derives the length and the frame-based event times and sorts the events.
    // Problems are logged and kept; a clip that fails is not played. Idempotent.
    bool Prepare();
    bool prepared() const { return prepared_; }
    bool valid() const { return prepared_ && problems_.empty(); }
    // Each with the file, the JSON path of the offending value and what is wrong with it.
    const std::vector<LoadError>& problems() const { return problems_; }
    std::vector<LoadError> LoadProblems() const override { return problems_; }

    // Clip time (seconds) for an unwrapped playback time: wrapped when looping, clamped otherwise.
    float WrapTime(double time, bool looping) const;

    // What the curves gave at the clip time last sampled, and the rotations made of them: animators
    // playing the clip in step (a squad standing idle) evaluate each curve once a frame between
    // them. An entry holds for the current stamp only; a new time moves the stamp on. The curves
    // are not to be edited once the clip has been sampled (a changed curve count starts afresh).
    // A rotation is kept with the angles it was made from, since most bones hold still over
    // stretches of a clip and turning angles into a rotation costs three sines.
    struct CurveSample {
        uint64_t valueStamp = 0;
        uint64_t rotationStamp = 0; // 0: no rotation made yet
        Vector3 value;
        Vector3 rotationDegrees;
        Quaternion rotation;
    };
    struct SampleCache {
        float time = 0.0f;
        uint64_t stamp = 0;
        std::vector<CurveSample> curves;
    };
    // The cache for sampling at `time`, sized to the curves.
    SampleCache& SampleCacheAt(float time) const;

private:
    void Problem(const std::string& where, std::string message);
    bool prepared_ = false;
    std::vector<LoadError> problems_;
    mutable SampleCache sampleCache_;
};

} // namespace engine
