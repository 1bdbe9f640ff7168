#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of game objects with their root order. A Running scene drives lifecycle callbacks; a
// Templates scene holds prefab templates that never wake, update or render.
class Scene {
public:
    enum class Kind { Running, Templates };

    Scene(std::string name, std::string path, Kind kind);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    Kind kind() const { return kind_; }
    bool isRunning() const { return kind_ == Kind::Running; }

    const std::vector<GameObject*>& rootGameObjects() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Destroys every object now (OnDisable, OnDestroy), roots last to first.
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;

    std::string name_;
    std::string path_;
    Kind kind_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

} // namespace engine
