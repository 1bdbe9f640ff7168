/*
 * Copies an object tree and wakes the copy once it is in place. The overloads differ only in how
 * they choose the pose; they share CopyAndWake, which takes that step as a callback.
 * ComponentIndex supports the component template in the header, which finds the twin by its
 * position in the list.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/TreeCloner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

Scene& TargetScene(Transform* parent) {
    return parent != nullptr ? *parent->gameObject()->scene() : *SceneManager::activeScene();
}

// The pose is set before SetActive, so Awake and OnEnable already see the final position. A
// template that was switched off gives a copy that stays off and does not wake.
template <class Place> GameObject* CopyAndWake(const GameObject& original, Transform* parent, Place&& place) {
    TreeCloner cloner;
    GameObject* copy = cloner.Clone(original, TargetScene(parent), parent);
    copy->SetName(original.name() + "(Clone)");
    place(*copy->transform());
    copy->SetActive(cloner.rootWasActive());
    return copy;
}

} // namespace

GameObject* Instantiate(const GameObject& original) {
    const Vector3 position = original.transform()->position();
    const Quaternion rotation = original.transform()->rotation();
    return CopyAndWake(original, nullptr,
                       [&](Transform& t) { t.SetPositionAndRotation(position, rotation); });
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const Vector3 position = original.transform()->position();
    const Quaternion rotation = original.transform()->rotation();
    return CopyAndWake(original, parent, [&](Transform& t) {
        // Otherwise the copy keeps the local pose it was cloned with, now relative to the new
        // parent.
        if (worldPositionStays) {
            t.SetPositionAndRotation(position, rotation);
        }
    });
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return CopyAndWake(original, parent, [&](Transform& t) { t.SetPositionAndRotation(position, rotation); });
}

namespace detail {

size_t ComponentIndex(const Component& component) {
    const auto& components = component.gameObject()->components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) {
            return i;
        }
    }
    return 0;
}

} // namespace detail

} // namespace engine
