#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Every component of type T in the running scenes, in hierarchy order (roots in order, each
// subtree depth first). Inactive objects only when asked.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::runningScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            std::vector<T*> part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
    }
    return found;
}

// The first component of type T in the running scenes, or null.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::runningScenes()) {
        for (GameObject* root : scene->rootGameObjects()) {
            if (T* match = root->GetComponentInChildren<T>(includeInactive)) {
                return match;
            }
        }
    }
    return nullptr;
}

} // namespace engine
