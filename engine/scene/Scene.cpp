/*
 * Splits a scene into an owning store, whose order means nothing, and a list of root pointers,
 * whose order does. Adopt and Release move ownership alone, so a caller that moves a root also
 * pairs them with AddRoot and RemoveRoot.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string path, Kind kind)
    : name_(std::move(name)), path_(std::move(path)), kind_(kind) {
}

Scene::~Scene() {
    Clear();
}

void Scene::Clear() {
    // Each pass counts on DestroyImmediate taking the root out of roots_; the loop ends only when
    // the list is empty.
    while (!roots_.empty()) {
        roots_.back()->DestroyImmediate();
    }
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* adopted = object.get();
    adopted->scene_ = this;
    adopted->storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return adopted;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const size_t index = object->storeIndex_;
    std::unique_ptr<GameObject> released = std::move(objects_[index]);
    // Of five objects, releasing index 1 moves the one at 4 into the gap and sets its storeIndex_
    // to 1.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
    return released;
}

void Scene::AddRoot(GameObject* object, int index) {
    if (index < 0 || static_cast<size_t>(index) >= roots_.size()) {
        roots_.push_back(object);
    } else {
        roots_.insert(roots_.begin() + index, object);
    }
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

int Scene::RootIndex(const GameObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

} // namespace engine
