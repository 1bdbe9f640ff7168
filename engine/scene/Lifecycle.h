#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

// The rules that turn activation changes into callbacks. Internal to the object model.
class Lifecycle {
public:
    // Brings an object's activeInHierarchy in line with its own flag and its parent's, calling
    // Awake/OnEnable or OnDisable down the subtree as needed.
    static void Refresh(GameObject& object);
    // A component was attached to an object that may already be active.
    static void Attached(Component& component);
    static void EnabledChanged(Behaviour& behaviour);
    // Tears a subtree down: OnDisable where live, OnDestroy where woken.
    static void TearDown(GameObject& object);

    // Runs a callback, logging (not propagating) anything it throws.
    template <class F> static void Call(Behaviour& behaviour, const char* callback, F&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            Report(behaviour, callback, error.what());
        } catch (...) {
            Report(behaviour, callback, "unknown exception");
        }
    }

private:
    static void Report(Behaviour& behaviour, const char* callback, const char* what);
    static void SetActiveInHierarchy(GameObject& object, bool active);
    static void MarkActive(GameObject& object);
    static void Activate(GameObject& object);
    static void Deactivate(GameObject& object);
    static void Wake(Behaviour& behaviour);
    static void GoLive(Behaviour& behaviour);
    static void GoDormant(Behaviour& behaviour);
};

} // namespace engine
