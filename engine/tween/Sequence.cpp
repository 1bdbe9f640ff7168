/*
 * Builds a sequence's timeline by adopting existing tween nodes as timed steps. Each public method
 * first asks Editable whether the sequence may still change, then picks a time and, except for a
 * plain gap, lets AddStep check and link the child. Two values on the node steer placement:
 * duration is the current end, where Append puts its step, and joinAt is the start that Join
 * reuses. A refused call leaves the timeline as it was and still returns the handle, so chains
 * keep working.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

namespace {

void Refuse(const char* operation, const char* reason) {
    Log::Warning(std::string("Sequence::") + operation + " ignored: " + reason);
}

// The sequence node if steps may still be added to it.
TweenNode* Editable(TweenId id, const char* operation) {
    TweenNode* sequence = TweenRegistry::Instance().Find(id);
    if (sequence == nullptr || !sequence->isSequence) {
        return nullptr;
    }
    if (sequence->startFired || sequence->elapsed > 0.0) {
        Refuse(operation, "the sequence has already started");
        return nullptr;
    }
    // A parent took this sequence's length into its own duration when adopting it, so later growth
    // would not be counted. The check also rules out cycles: once A holds B, B can no longer take
    // A.
    if (sequence->parent != 0) {
        Refuse(operation, "the sequence is inside another sequence");
        return nullptr;
    }
    return sequence;
}

// Places a fresh top-level node at `at`; false (with a warning) when it cannot be adopted.
bool AddStep(TweenId sequenceId, double at, TweenId childId, const char* operation) {
    TweenRegistry& registry = TweenRegistry::Instance();
    TweenNode* child = registry.Find(childId);
    if (child == nullptr) {
        // An empty handle is skipped silently; Tween::Refused, for one, has already logged why it
        // returned one.
        if (childId) {
            Refuse(operation, "the tween has already finished or been killed");
        }
        return false;
    }
    if (childId == sequenceId) {
        Refuse(operation, "a sequence cannot contain itself");
        return false;
    }
    if (child->parent != 0) {
        Refuse(operation, "the tween is already in a sequence");
        return false;
    }
    if (child->startFired || child->elapsed > 0.0) {
        Refuse(operation, "the tween has already started playing");
        return false;
    }
    // An endless child would leave the sequence without a finite end, so this must come before
    // TotalDuration measures the child.
    if (child->loops < 0) {
        Refuse("loops", "an endless loop inside a sequence plays once");
        child->loops = 1;
    }
    TweenNode& sequence = registry.at(sequenceId.index);
    // A parent of 0 means top-level, which is what the checks above and in Editable test for.
    child->parent = sequenceId.index;
    registry.MarkRootsStale();
    // Finds the first step later than `at`, so steps stay sorted and those with equal times keep
    // the order in which they were added.
    const auto position =
        std::upper_bound(sequence.steps.begin(), sequence.steps.end(), at,
                         [](double time, const SequenceStep& step) { return time < step.at; });
    sequence.steps.insert(position, SequenceStep{at, childId});
    // A step that ends early does not shorten the timeline: 0.5 s inserted at 1 into a 2 s
    // sequence leaves the end at 2.
    sequence.duration = std::max(sequence.duration, at + TweenPlayback::TotalDuration(*child));
    return true;
}

// A callback is a node without a driver whose onComplete does the work, so it can be placed like
// any other step.
TweenId CallbackNode(std::function<void()> callback) {
    TweenRegistry& registry = TweenRegistry::Instance();
    const uint32_t index = registry.Create();
    registry.at(index).onComplete = std::move(callback);
    return registry.IdOf(index);
}

} // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
    if (TweenNode* sequence = Editable(id(), "Append")) {
        // Copied first because AddStep moves the end. Appending 1 s and then 2 s to an empty
        // sequence places them at 0 and 1, giving duration 3 and joinAt 1; a Join then also starts
        // at 1.
        const double at = sequence->duration;
        if (AddStep(id(), at, tween.id(), "Append")) {
            sequence->joinAt = at;
        }
    }
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    if (TweenNode* sequence = Editable(id(), "Join")) {
        AddStep(id(), sequence->joinAt, tween.id(), "Join");
    }
    return *this;
}

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    if (TweenNode* sequence = Editable(id(), "Insert")) {
        const double time = std::max(0.0f, at);
        if (AddStep(id(), time, tween.id(), "Insert")) {
            sequence->joinAt = time;
        }
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenNode* sequence = Editable(id(), "AppendInterval")) {
        // Must precede the extension, so that a Join starts with the gap and not after it.
        sequence->joinAt = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

// joinAt is left alone, so a Join after the callback still lines up with the tween or gap before
// it.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenNode* sequence = Editable(id(), "AppendCallback")) {
        AddStep(id(), sequence->duration, CallbackNode(std::move(callback)), "AppendCallback");
    }
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    // Checked before CallbackNode runs, so a refused call creates no stray node in the registry.
    if (Editable(id(), "InsertCallback") != nullptr) {
        AddStep(id(), std::max(0.0f, at), CallbackNode(std::move(callback)), "InsertCallback");
    }
    return *this;
}

} // namespace engine
