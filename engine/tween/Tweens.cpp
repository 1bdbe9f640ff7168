/*
 * Makes sequences and delayed calls, and runs or kills top-level nodes in bulk. KillWhere and
 * Update hold a registry Lock and index the root list up to its starting size, because callbacks
 * may append roots or kill nodes on the way. Stale entries are skipped through Find and the parent
 * check, and Update compacts the list once its loop has ended.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Once.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

namespace {

// Kills the top-level nodes `select` picks, completing them first when asked; nodes made by
// completion callbacks are not visited.
template <class Select> int KillWhere(bool complete, Select select) {
    TweenRegistry& registry = TweenRegistry::Instance();
    TweenRegistry::Lock lock;
    const std::vector<TweenId>& roots = registry.roots();
    const size_t count = roots.size();
    int killed = 0;
    for (size_t i = 0; i < count; ++i) {
        // Copied by index on each pass: a callback that creates a tween can reallocate the vector,
        // which would leave an iterator dangling.
        const TweenId id = roots[i];
        const TweenNode* node = registry.Find(id);
        if (node == nullptr || node->parent != 0 || !select(*node)) {
            continue;
        }
        if (complete) {
            TweenPlayback::Complete(id.index);
        }
        // Does nothing if a completion callback has already killed the node; the Lock keeps its
        // slot from being reused before this line. The node is counted either way.
        registry.Kill(id.index);
        ++killed;
    }
    return killed;
}

} // namespace

Sequence Tweens::Sequence() {
    TweenRegistry& registry = TweenRegistry::Instance();
    const uint32_t index = registry.Create();
    TweenNode& node = registry.at(index);
    node.isSequence = true;
    node.ease = Ease::Linear;
    // Qualified because plain Sequence names this method here, not the class.
    return engine::Sequence(registry.IdOf(index));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenRegistry& registry = TweenRegistry::Instance();
    const uint32_t index = registry.Create();
    TweenNode& node = registry.at(index);
    // A negative delay becomes 0.
    node.delay = std::max(0.0f, delay);
    node.unscaled = ignoreTimeScale;
    node.onComplete = std::move(callback);
    return Tween(registry.IdOf(index));
}

int Tweens::Kill(const Object* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    const ObjectId id = target->id();
    const auto* object = dynamic_cast<const GameObject*>(target);
    return KillWhere(complete, [id, object](const TweenNode& node) {
        if (node.target == id) {
            return true;
        }
        // Targets are stored as ids, so the component is resolved first; one that is gone gives
        // null and does not match.
        const auto* component =
            object != nullptr ? dynamic_cast<const Component*>(Object::Resolve(node.target)) : nullptr;
        return component != nullptr && component->gameObject() == object;
    });
}

int Tweens::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenNode&) { return true; });
}

int Tweens::activeCount() {
    TweenRegistry& registry = TweenRegistry::Instance();
    int count = 0;
    for (const TweenId id : registry.roots()) {
        const TweenNode* node = registry.Find(id);
        // Paused nodes count too, since only life and nesting are tested.
        if (node != nullptr && node->parent == 0) {
            ++count;
        }
    }
    return count;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    TweenRegistry& registry = TweenRegistry::Instance();
    TweenRegistry::Lock lock;
    const std::vector<TweenId>& roots = registry.roots();
    const size_t count = roots.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenId id = roots[i];
        TweenNode* node = registry.Find(id);
        if (node == nullptr || node->parent != 0) {
            continue;
        }
        // Tested before the pause check, so a paused tween whose target is gone is removed too.
        if (node->target && Object::Resolve(node->target) == nullptr) {
            registry.Kill(id.index);
            continue;
        }
        if (node->paused) {
            continue;
        }
        const float step = node->unscaled ? unscaledDeltaTime : deltaTime;
        TweenPlayback::Advance(id.index, node->elapsed + step, true);
        // The node pointer still holds after the callbacks, as chunks do not move and the Lock
        // delays Release. A callback may have killed the node, hence the alive test.
        if (node->alive && node->completeFired) {
            registry.Kill(id.index);
        }
    }
    registry.CompactRoots();
}

void RegisterTweenSystem() {
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    PlayerLoop::AddSystem(LoopPhase::AfterUpdate, 0, "tweens",
                          [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

} // namespace engine
