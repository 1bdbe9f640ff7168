/*
 * Validates a clip and fills in its derived times, maps running playback time into the clip, and
 * keeps the sampling cache that animators share. Prepare has to run first: WrapTime divides a
 * looping time by the length, and only Prepare replaces a length of 0. The cache is marked stale
 * by raising its stamp, not by clearing its entries.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SameBits.h"

namespace engine {

namespace {

std::string Label(const Asset& asset) {
    return asset.path().empty() ? asset.name() : asset.path();
}

} // namespace

// The flag is set before the checks, so a failed clip is not checked again; later calls answer
// from the recorded problems.
bool AnimationClip::Prepare() {
    if (prepared_) {
        return problems_.empty();
    }
    prepared_ = true;
    // Stops here because event times and the default length divide by the rate. The negated
    // comparison also rejects NaN. Later checks carry on after a problem, so one load reports them
    // all.
    if (!(frameRate > 0.0f) || !std::isfinite(frameRate)) {
        Problem("frameRate", "must be a positive number of frames per second");
        return false;
    }
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        Problem("length", "must be 0 (derived) or a positive number of seconds");
    }
    float last = 0.0f;
    for (size_t c = 0; c < curves.size(); ++c) {
        const std::string where = "curves/" + std::to_string(c);
        const std::vector<AnimationKeyframe>& keys = curves[c].keys;
        if (keys.empty()) {
            Problem(where + "/keys", "a curve needs at least one key");
        }
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!(keys[k].time >= 0.0f) || !std::isfinite(keys[k].time)) {
                Problem(where + "/keys/" + std::to_string(k) + "/time", "must be 0 or more seconds");
            } else if (k > 0 && !(keys[k].time > keys[k - 1].time)) {
                Problem(where + "/keys/" + std::to_string(k) + "/time", "key times must rise strictly");
            }
            last = std::max(last, keys[k].time);
        }
    }
    for (size_t e = 0; e < events.size(); ++e) {
        AnimationEvent& event = events[e];
        const std::string where = "events/" + std::to_string(e);
        if (event.function.empty()) {
            Problem(where + "/function", "names the operation to call and may not be empty");
        }
        // Frame 45 at 30 frames per second becomes 1.5 s, overwriting any time given.
        if (event.frame >= 0) {
            event.time = static_cast<float>(event.frame) / frameRate;
        }
        if (!(event.time >= 0.0f) || !std::isfinite(event.time)) {
            Problem(where + "/time", "must be 0 or more seconds");
        }
        last = std::max(last, event.time);
    }
    // With a single key at 0 and 30 frames per second the length becomes 1/30 s, so it stays above
    // zero for the looping division.
    if (length == 0.0f) {
        length = std::max(last, 1.0f / frameRate);
    } else if (last > length + 1e-5f) {
        Problem("length", std::to_string(length) + " s is shorter than the last key or event at " +
                              std::to_string(last) + " s");
    }
    // Sorts after the frame-based times are known; events at equal times keep their listed order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return problems_.empty();
}

AnimationClip::SampleCache& AnimationClip::SampleCacheAt(float time) const {
    SampleCache& cache = sampleCache_;
    if (cache.curves.size() != curves.size()) {
        cache.curves.assign(curves.size(), CurveSample{});
        cache.time = time;
        // The stamp is now at least 1, so fresh entries, stamped 0, cannot pass for current ones.
        ++cache.stamp;
    } else if (!SameBits(cache.time, time)) {
        cache.time = time;
        ++cache.stamp;
    }
    return cache;
}

float AnimationClip::WrapTime(double time, bool looping) const {
    if (looping) {
        // fmod keeps the sign of the time: -0.5 s in a 2 s clip gives -0.5, which the next line
        // lifts to 1.5.
        const double wrapped = std::fmod(time, static_cast<double>(length));
        return static_cast<float>(wrapped < 0.0 ? wrapped + length : wrapped);
    }
    return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
}

void AnimationClip::Problem(const std::string& where, std::string message) {
    LoadError error{Label(*this), "/fields/" + where, std::move(message)};
    Log::Error("animation clip " + error.ToString());
    problems_.push_back(std::move(error));
}

} // namespace engine
