/*
 * Start walks the entries once and gives each its own timer: a delayed Destroy goes straight to
 * the engine, and everything else becomes a Run coroutine. After the wait, Run looks at the target
 * again and acts on it. For Call it searches the type registry for a matching operation on each
 * component.
 */
#include "Assets/Game/Scripts/TimedActivator.h"

#include <exception>
#include <typeindex>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

void TimedActivator::AddEntry(const Entry& entry) {
    entries.entries.push_back(entry);
}

void TimedActivator::Start() {
    for (const Entry& entry : entries.entries) {
        if (entry.action == Action::Destroy) {
            if (engine::GameObject* target = entry.target.get()) {
                engine::Object::Destroy(target, entry.delay);
            }
        } else {
            // Run takes the entry by value, so the coroutine keeps its own copy and does not
            // depend on the list while it waits.
            StartCoroutine(Run(entry));
        }
    }
}

// A target gone before its time is skipped rather than failing the routine.
engine::Coroutine TimedActivator::Run(Entry entry) {
    co_await engine::WaitForSeconds{entry.delay};
    // Handled before the target is looked up, so a reload works without one.
    if (entry.action == Action::ReloadLevel) {
        const engine::Scene& scene = *engine::SceneManager::activeScene();
        // The path is preferred; the name is used only when the path is empty.
        engine::SceneManager::LoadScene(scene.path().empty() ? scene.name() : scene.path());
        co_return;
    }
    engine::GameObject* target = entry.target.get();
    if (target == nullptr) {
        co_return;
    }
    switch (entry.action) {
    case Action::Activate:
        target->SetActive(true);
        break;
    case Action::Deactivate:
        target->SetActive(false);
        break;
    case Action::Call:
        Call(*target, entry.functionName);
        break;
    case Action::Destroy:
    case Action::ReloadLevel:
        break;
    }
}

void TimedActivator::Call(engine::GameObject& target, const std::string& functionName) {
    // References are collected before anything is called, because an operation may remove
    // components from the target. One that is gone by its turn reads as null and is skipped.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (const auto& component : target.components()) {
        receivers.emplace_back(component.get());
    }
    bool received = false;
    for (const engine::Ref<engine::Component>& receiver : receivers) {
        engine::Component* component = receiver.get();
        const engine::TypeInfo* info =
            component != nullptr ? engine::TypeRegistry::Find(std::type_index(typeid(*component))) : nullptr;
        const engine::OperationInfo* operation =
            info != nullptr ? info->FindOperation(functionName) : nullptr;
        if (operation == nullptr || !operation->parameters.empty()) {
            continue;
        }
        // Set before the call, so an operation that throws is logged as failed and not also
        // reported as missing.
        received = true;
        try {
            operation->invoke(static_cast<engine::Object*>(component), {});
        } catch (const std::exception& error) {
            engine::Log::Error("TimedActivator: \"" + target.name() + "\"." + functionName +
                               " failed: " + error.what());
        }
    }
    if (!received) {
        engine::Log::Warning("TimedActivator: \"" + target.name() + "\" has no operation \"" + functionName +
                             "\" without arguments");
    }
}
