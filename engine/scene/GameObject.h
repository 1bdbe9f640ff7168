#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
class DeferredContent;
class Scene;
class Transform;
class TypeInfo;

// A node of the scene: name, tag, layer, active flag, one Transform and an ordered list of
// components it owns. Owned by its Scene.
class GameObject final : public Object {
public:
    // Creates an object at the root of `scene` (the active scene when null).
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    // Creates an object whose own active flag is off, so nothing wakes while it is being filled
    // in (loaders, Instantiate); SetActive(true) then wakes it with everything in place.
    static GameObject* CreateInactive(std::string name, Scene* scene);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; } // 0..31
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Moves on whenever any object anywhere is created, freed, reparented or switched on or off,
    // or gains or loses a component: a search of the scene's components holds while it stays the same.
    static uint64_t structureVersion() { return structureVersion_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Adds a component of a registered type by its type information.
    Component* AddComponent(const TypeInfo& type);
    // Takes ownership of a component built elsewhere (the loader, Instantiate).
    Component* Attach(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object of that name in the running scenes, or null. A name with slashes is
    // a path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    void DestroyImmediate() override;

    // Content built the first time this object becomes active in the hierarchy (or when asked
    // below), just before anything of it wakes, in the creation order it would have had at once.
    void DeferContent(std::unique_ptr<DeferredContent> content);
    bool hasDeferredContent() const { return deferredContent_ != nullptr; }
    // Builds the deferred content now, if there is any; the object stays as active as it was.
    void BuildDeferredContent();

    // Replaces the plain Transform by a subclass (for example a rect transform), keeping its
    // placement, parent and children.
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);

private:
    friend class Scene;
    friend class Transform;
    friend class Lifecycle;
    friend class Component;
    explicit GameObject(std::string name);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    size_t childCount() const;
    GameObject* childObject(size_t index) const;
    GameObject* parentObject() const;
    void RemoveComponent(Component* component);
    // Frees the subtree without callbacks (after TearDown ran them, or for never-woken objects).
    void Free();

    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<DeferredContent> deferredContent_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool walking_ = false;     // its activation or teardown is in progress
    bool tearingDown_ = false; // DestroyImmediate is in progress
    size_t storeIndex_ = 0;    // slot in the scene's storage

    static inline uint64_t structureVersion_ = 1;
};

} // namespace engine

namespace engine {

namespace detail {

// dynamic_cast<T*> for components, learnt once per concrete class: a failing dynamic_cast walks the
// class tree comparing type names, and GetComponent fails on most components it looks at. Within
// one concrete class the T part always sits at the same offset.
template <class T> T* ComponentCast(Component* component) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets; // kNotA: no T there
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    const std::type_info* type = &typeid(*component);
    const auto known = offsets.find(type);
    if (known != offsets.end()) {
        return known->second == kNotA
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
    }
    T* match = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        match != nullptr ? reinterpret_cast<char*>(match) - reinterpret_cast<char*>(component) : kNotA;
    offsets.emplace(type, offset);
    return match;
}

} // namespace detail

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentCast<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentCast<T>(component.get())) {
            out.push_back(match);
        }
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* match = detail::ComponentCast<T>(component.get())) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (size_t i = 0; i < childCount(); ++i) {
        childObject(i)->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parentObject()) {
        if (T* match = o->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

inline Transform* Component::transform() const {
    return gameObject_->transform();
}

} // namespace engine

// Most users of a game object want its transform too.
#include "engine/scene/Transform.h"
