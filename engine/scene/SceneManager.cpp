/*
 * Holds the active, persistent and template scenes in one process-wide state and swaps the active
 * one on a load. LoadScene merely records a request; ProcessPendingLoad takes it up later and
 * hands it to LoadSceneNow, which has the installed builder fill a fresh scene before the old one
 * is touched. SetBuilder must therefore have been called before a load can succeed. Objects moved
 * to the persistent scene escape the swap because only the active scene is cleared.
 */
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct SceneState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled", "", Scene::Kind::Running);
    std::unique_ptr<Scene> persistent =
        std::make_unique<Scene>("DontDestroyOnLoad", "", Scene::Kind::Running);
    std::unique_ptr<Scene> templates = std::make_unique<Scene>("Templates", "", Scene::Kind::Templates);
    // The transparent comparator lets PathOf search with a string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> registered;
    std::optional<std::string> pending;
    SceneManager::Builder builder;
    SceneManager::LoadTimings lastLoad;
};

SceneState& State() {
    static SceneState state;
    return state;
}

std::string PathOf(std::string_view nameOrPath) {
    const SceneState& state = State();
    auto it = state.registered.find(nameOrPath);
    // A name that was never registered is taken to be a path already.
    return it != state.registered.end() ? it->second : std::string(nameOrPath);
}

// Drops the folders and the last extension only: "levels/cave.v2.scene" gives "cave.v2".
std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

Scene* SceneManager::activeScene() {
    return State().active.get();
}
Scene* SceneManager::persistentScene() {
    return State().persistent.get();
}
Scene* SceneManager::templateScene() {
    return State().templates.get();
}

void SceneManager::LoadScene(std::string_view nameOrPath) {
    // There is room for one request, so a second call before the load replaces the first.
    State().pending = std::string(nameOrPath);
}

bool SceneManager::hasPendingLoad() {
    return State().pending.has_value();
}

bool SceneManager::LoadSceneNow(std::string_view nameOrPath, std::string& error) {
    SceneState& state = State();
    if (!state.builder) {
        error = "no scene builder is installed";
        return false;
    }
    const std::string path = PathOf(nameOrPath);
    // The new scene is built dormant, beside the old one, so a broken file leaves the old one
    // running; only then is the old scene torn down and the new one woken.
    const auto buildStart = std::chrono::steady_clock::now();
    // Built as a Templates scene, so nothing wakes while the builder is still adding objects.
    auto fresh = std::make_unique<Scene>(NameOf(path), path, Scene::Kind::Templates);
    if (!state.builder(*fresh, path, error)) {
        fresh->Clear();
        return false;
    }
    const auto wakeStart = std::chrono::steady_clock::now();
    state.lastLoad.buildSeconds = std::chrono::duration<double>(wakeStart - buildStart).count();
    // The old scene is cleared while it is still the active one, so callbacks run by its teardown
    // see it through activeScene().
    state.active->Clear();
    state.active = std::move(fresh);
    // The kind has to change before the Refresh calls below, since only a Running scene drives
    // callbacks.
    state.active->kind_ = Scene::Kind::Running;
    // Iterates over a copy, because callbacks run by Refresh may add, remove or reorder roots.
    const std::vector<GameObject*> roots = state.active->rootGameObjects();
    for (GameObject* root : roots) {
        if (Object::Resolve(root->id()) != nullptr) {
            Lifecycle::Refresh(*root);
        }
    }
    state.lastLoad.wakeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wakeStart).count();
    return true;
}

SceneManager::LoadTimings SceneManager::lastLoadTimings() {
    return State().lastLoad;
}

bool SceneManager::ProcessPendingLoad() {
    SceneState& state = State();
    if (!state.pending) {
        return true;
    }
    const std::string request = *state.pending;
    // Cleared before loading, so a LoadScene call made by a waking object survives as the next
    // request, and a failed load is not tried again.
    state.pending.reset();
    std::string error;
    if (!LoadSceneNow(request, error)) {
        Log::Error("Loading scene '" + request + "' failed: " + error);
        return false;
    }
    return true;
}

void SceneManager::RegisterScene(std::string name, std::string path) {
    State().registered[std::move(name)] = std::move(path);
}

void SceneManager::SetBuilder(Builder builder) {
    State().builder = std::move(builder);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->scene() != activeScene()) {
        return;
    }
    if (object->transform()->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
        return;
    }
    SceneState& state = State();
    std::vector<GameObject*> subtree{object};
    // Walks by index because the vector grows inside the loop, which would invalidate iterators;
    // parents are gathered before their children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform()->children()) {
            subtree.push_back(child->gameObject());
        }
    }
    state.active->RemoveRoot(object);
    // The store owns every object separately, so each member changes scene on its own, while only
    // the top object enters the root list.
    for (GameObject* member : subtree) {
        state.persistent->Adopt(state.active->Release(member));
    }
    state.persistent->AddRoot(object);
}

void SceneManager::ResetAll() {
    SceneState& state = State();
    state.pending.reset();
    state.active->Clear();
    state.persistent->Clear();
    state.templates->Clear();
    // Gives activeScene() a new empty scene. Registered names and the builder are kept.
    state.active = std::make_unique<Scene>("Untitled", "", Scene::Kind::Running);
}

std::vector<Scene*> SceneManager::runningScenes() {
    return {State().active.get(), State().persistent.get()};
}

} // namespace engine
