#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Transform;

// Copies a template (a prefab or any scene object) into the active scene. References inside the
// template point into the copy; the copy's Awake and OnEnable run inside the call when it ends up
// active, Start before its first Update. The copy's root is named "<name>(Clone)".
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The same for a component of a template: returns the matching component of the copy.
template <class T>
T* Instantiate(const T& component, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr);

namespace detail {
// Index of a component within its object's list, to find its twin in the copy.
size_t ComponentIndex(const Component& component);
} // namespace detail

template <class T>
T* Instantiate(const T& component, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    const size_t index = detail::ComponentIndex(component);
    GameObject* copy = Instantiate(*component.gameObject(), position, rotation, parent);
    return copy != nullptr ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

} // namespace engine
