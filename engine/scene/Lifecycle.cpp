/*
 * Turns changes of active and enabled state into Awake, OnEnable, OnDisable and OnDestroy calls on
 * behaviours. Refresh compares what an object's own flag, its parent and its scene ask for with
 * activeInHierarchy_, and switches the subtree when they differ. Activation marks the subtree
 * first and calls back second; TearDown disables it first and then sends OnDestroy. Callbacks can
 * re-enter these functions, so awoken_ and callbacksLive_ are set before the call they guard, and
 * conditions are read again after it.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/PlayerLoop.h"

namespace engine {

namespace {

// Marks an object as being walked so the tree under it is not reshaped meanwhile.
class WalkGuard {
public:
    explicit WalkGuard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    // Restores the earlier value instead of clearing it, since walks nest: TearDown calls
    // Deactivate on the same object, and the flag must stay set when the inner walk ends.
    ~WalkGuard() { flag_ = previous_; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    bool& flag_;
    bool previous_;
};

bool ParentActive(const GameObject& object) {
    const Transform* parent = object.transform()->parent();
    if (parent != nullptr) {
        return parent->gameObject()->activeInHierarchy();
    }
    // A root has no parent to ask, so it counts as active only while its scene is running.
    return object.scene() != nullptr && object.scene()->isRunning();
}

} // namespace

void Lifecycle::Report(Behaviour& behaviour, const char* callback, const char* what) {
    const GameObject* object = behaviour.gameObject();
    Log::Error(behaviour.typeName() + "." + callback + " on '" + (object != nullptr ? object->name() : "?") +
               "' failed: " + what);
}

// Does nothing when the result is unchanged, so switching an object off under an inactive parent
// runs no callbacks.
void Lifecycle::Refresh(GameObject& object) {
    const bool shouldBeActive = object.activeSelf() && !object.tearingDown_ && ParentActive(object);
    if (shouldBeActive != object.activeInHierarchy()) {
        SetActiveInHierarchy(object, shouldBeActive);
    }
}

void Lifecycle::SetActiveInHierarchy(GameObject& object, bool active) {
    if (active) {
        // The whole subtree counts as active before any callback runs, so an Awake sees its
        // children active the way they will be.
        MarkActive(object);
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Lifecycle::MarkActive(GameObject& object) {
    // Built while still inactive, so the whole subtree wakes below as if it had been there.
    object.BuildDeferredContent();
    object.activeInHierarchy_ = true;
    ++GameObject::structureVersion_;
    for (Transform* child : object.transform()->children()) {
        GameObject& childObject = *child->gameObject();
        // A child that is switched off stays unmarked with everything below it, and Activate later
        // skips it by that flag.
        if (childObject.activeSelf() && !childObject.tearingDown_) {
            MarkActive(childObject);
        }
    }
}

void Lifecycle::Activate(GameObject& object) {
    WalkGuard guard(object.walking_);
    // Index loops: callbacks may add components or children, which are then visited too.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) {
            return; // a callback switched the object off; that call finished the walk
        }
        if (auto* behaviour = detail::ComponentCast<Behaviour>(object.components_[i].get())) {
            Wake(*behaviour);
            // Read after Wake because Awake may have disabled the behaviour or switched the object
            // off. It then has had its Awake but gets no OnEnable here.
            if (behaviour->enabled_ && object.activeInHierarchy_) {
                GoLive(*behaviour);
            }
        }
    }
    Transform* transform = object.transform();
    for (size_t i = 0; i < transform->children().size(); ++i) {
        GameObject& child = *transform->children()[i]->gameObject();
        if (child.activeInHierarchy_) {
            Activate(child);
        }
    }
}

void Lifecycle::Deactivate(GameObject& object) {
    WalkGuard guard(object.walking_);
    // Cleared before any OnDisable runs, so callbacks already see the object as inactive. Its
    // children keep their flag until its own components are dormant.
    object.activeInHierarchy_ = false;
    ++GameObject::structureVersion_;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* behaviour = detail::ComponentCast<Behaviour>(object.components_[i].get())) {
            GoDormant(*behaviour);
            CoroutineScheduler::StopAll(behaviour->id());
        }
        if (object.activeInHierarchy_) {
            return; // a callback switched the object back on; that call finished the walk
        }
    }
    Transform* transform = object.transform();
    for (size_t i = 0; i < transform->children().size(); ++i) {
        GameObject& child = *transform->children()[i]->gameObject();
        if (child.activeInHierarchy_) {
            // Refresh asks the parent again. If one child's callback has switched this object back
            // on, the remaining children are found to be right as they are and are left alone.
            Refresh(child);
        }
    }
}

void Lifecycle::Wake(Behaviour& behaviour) {
    if (behaviour.awoken_) {
        return;
    }
    // Set before the call, so an Awake that leads back here does not run twice.
    behaviour.awoken_ = true;
    Call(behaviour, "Awake", [&] { behaviour.Awake(); });
}

void Lifecycle::GoLive(Behaviour& behaviour) {
    if (behaviour.callbacksLive_) {
        return;
    }
    behaviour.callbacksLive_ = true;
    PlayerLoop::Register(behaviour);
    Call(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    // OnEnable may have made the behaviour dormant again, in which case no Start is queued. One
    // that has already started is not queued again either.
    if (!behaviour.started_ && behaviour.callbacksLive_) {
        PlayerLoop::QueueStart(behaviour);
    }
}

void Lifecycle::GoDormant(Behaviour& behaviour) {
    if (!behaviour.callbacksLive_) {
        return;
    }
    behaviour.callbacksLive_ = false;
    PlayerLoop::Unregister(behaviour);
    Call(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Lifecycle::Attached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    GameObject* object = component.gameObject();
    // On an inactive object nothing happens yet; Activate wakes the component when its turn comes.
    // If it is added during that walk, it wakes here at once and the walk's own calls return
    // early.
    if (behaviour == nullptr || !object->activeInHierarchy()) {
        return;
    }
    Wake(*behaviour);
    if (behaviour->enabled_ && object->activeInHierarchy()) {
        GoLive(*behaviour);
    }
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    GameObject* object = behaviour.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) {
        return;
    }
    if (behaviour.enabled_) {
        // Matters when an earlier component's Awake enables a later one: the object is already
        // marked active but the walk has not reached that behaviour, and its Awake must still
        // precede OnEnable.
        Wake(behaviour);
        GoLive(behaviour);
    } else {
        GoDormant(behaviour);
    }
}

void Lifecycle::TearDown(GameObject& object) {
    WalkGuard guard(object.walking_);
    // Set before the callbacks so that Refresh cannot switch the object on again while it is being
    // torn down.
    object.tearingDown_ = true;
    if (object.activeInHierarchy()) {
        Deactivate(object);
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (auto* behaviour = detail::ComponentCast<Behaviour>(object.components_[i].get())) {
            GoDormant(*behaviour);
            // A behaviour that never had its Awake gets no OnDestroy.
            if (behaviour->awoken_) {
                Call(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
            }
            CoroutineScheduler::StopAll(behaviour->id());
            InvokeScheduler::Cancel(behaviour->id());
        }
    }
    Transform* transform = object.transform();
    for (size_t i = 0; i < transform->children().size(); ++i) {
        // Parents get OnDestroy before their children, while Free later removes children first.
        TearDown(*transform->children()[i]->gameObject());
    }
}

} // namespace engine
