/*
 * Turns calls on a handle into changes to its node in the pool. Each operation looks its id up
 * first, so a stale id finds nothing and the call has no effect. Playback controls and timing
 * settings refuse a node owned by a sequence, while target and callbacks can still be set on one.
 * Kill, Complete and Restart hold a registry lock while playback moves the node; the rest only
 * read or set fields.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

namespace {

// The node if the handle is live and not run by a sequence; a nested node gets a warning.
TweenNode* TopLevel(TweenId id, const char* operation) {
    TweenNode* node = TweenRegistry::Instance().Find(id);
    if (node != nullptr && node->parent != 0) {
        Log::Warning(std::string("Tween ") + operation + " ignored: the tween belongs to a sequence");
        return nullptr;
    }
    return node;
}

} // namespace

bool TweenHandle::IsActive() const {
    return TweenRegistry::Instance().Find(id_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRegistry& registry = TweenRegistry::Instance();
    // Climbs from the node to its outermost sequence, so a pause at any level counts. Parents are
    // stored as bare slot indexes, hence at() instead of Find().
    for (const TweenNode* node = registry.Find(id_); node != nullptr;
         node = node->parent != 0 ? &registry.at(node->parent) : nullptr) {
        if (node->paused) {
            return false;
        }
        if (node->parent == 0) {
            return true;
        }
    }
    return false;
}

float TweenHandle::duration() const {
    const TweenNode* node = TweenRegistry::Instance().Find(id_);
    return node != nullptr ? static_cast<float>(node->duration) : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
    if (TopLevel(id_, "Kill") == nullptr) {
        return;
    }
    TweenRegistry::Lock lock;
    if (complete) {
        TweenPlayback::Complete(id_.index);
    }
    // Still needed after Complete, which leaves an endless loop running.
    TweenRegistry::Instance().Kill(id_.index);
}

void TweenHandle::Complete() const {
    if (TopLevel(id_, "Complete") == nullptr) {
        return;
    }
    TweenRegistry::Lock lock;
    TweenPlayback::Complete(id_.index);
}

void TweenHandle::Pause() const {
    if (TweenNode* node = TopLevel(id_, "Pause")) {
        node->paused = true;
    }
}

void TweenHandle::Play() const {
    if (TweenNode* node = TopLevel(id_, "Play")) {
        node->paused = false;
    }
}

void TweenHandle::Restart() const {
    TweenNode* node = TopLevel(id_, "Restart");
    if (node == nullptr) {
        return;
    }
    TweenRegistry::Lock lock;
    // Time 0 lies before the delay, so the wait runs again. The captured start value is kept, not
    // read anew.
    TweenPlayback::Retreat(id_.index, 0.0);
    node->paused = false;
}

void TweenHandle::ApplyDelay(float seconds) const {
    if (TweenNode* node = TopLevel(id_, "SetDelay")) {
        node->delay = std::max(0.0f, seconds);
    }
}

void TweenHandle::ApplyLoops(int loops, LoopType type) const {
    if (TweenNode* node = TopLevel(id_, "SetLoops")) {
        // For example, -3 becomes -1 (endless), 0 becomes 1 and 4 stays 4.
        node->loops = loops < 0 ? -1 : std::max(1, loops);
        node->loopType = type;
    }
}

void TweenHandle::ApplyIgnoreTimeScale(bool ignore) const {
    if (TweenNode* node = TopLevel(id_, "IgnoreTimeScale")) {
        node->unscaled = ignore;
    }
}

void TweenHandle::ApplyTarget(const Object* target) const {
    // Find, not TopLevel: the target does not affect timing, so nested tweens accept it too.
    if (TweenNode* node = TweenRegistry::Instance().Find(id_)) {
        // Keeps the id, not the pointer, so the object may be destroyed before the tween.
        node->target = target != nullptr ? target->id() : ObjectId{};
    }
}

void TweenHandle::ApplyOnStart(std::function<void()> callback) const {
    if (TweenNode* node = TweenRegistry::Instance().Find(id_)) {
        node->onStart = std::move(callback);
    }
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) const {
    if (TweenNode* node = TweenRegistry::Instance().Find(id_)) {
        node->onComplete = std::move(callback);
    }
}

} // namespace engine
