#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The running scene, the persistent scene (objects kept across loads) and scene loading. Loads
// requested during a frame happen at its end.
class SceneManager {
public:
    // Builds a scene file into `scene`; returns false with `error` filled when the file is broken.
    using Builder = std::function<bool(Scene& scene, const std::string& path, std::string& error)>;

    // The scene that new objects go to. Never null: an empty scene exists before any load.
    static Scene* activeScene();
    // Holds objects moved there with DontDestroyOnLoad.
    static Scene* persistentScene();
    // Holds prefab templates; lives for the whole run.
    static Scene* templateScene();

    // Requests a load of a scene by registered name or by path, carried out at the end of the frame.
    static void LoadScene(std::string_view nameOrPath);
    // Loads now. On failure the current scene stays as it was and `error` says why.
    static bool LoadSceneNow(std::string_view nameOrPath, std::string& error);
    // Wall-clock seconds the last successful load spent building the file (reading it, every
    // object and template) and waking it (the old scene's teardown, then Awake and OnEnable).
    struct LoadTimings {
        double buildSeconds = 0.0;
        double wakeSeconds = 0.0;
    };
    static LoadTimings lastLoadTimings();
    // Carries out a pending load; the frame loop calls this last in a frame. Returns false when a
    // requested load failed (the message was logged).
    static bool ProcessPendingLoad();
    static bool hasPendingLoad();

    // Scene names usable with LoadScene, like a build list.
    static void RegisterScene(std::string name, std::string path);
    static void SetBuilder(Builder builder);

    // Keeps a root object (and its subtree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Destroys every scene, including persistent objects and templates (tests and shutdown).
    static void ResetAll();

    // Every scene whose objects take part in lookups: the active and the persistent one.
    static std::vector<Scene*> runningScenes();
};

} // namespace engine
