/*
 * Copies an object tree in two passes. The first builds the objects and components and records
 * each original and its copy in map_; the second copies the registered fields, with Map
 * redirecting references through that table. The passes can't be merged, because a field may refer
 * to an object further along the tree that has no copy yet. map_ and rootWasActive_ describe the
 * latest clone and are reset when the next one starts.
 */
#include "engine/assets/TreeCloner.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* TreeCloner::Clone(const GameObject& original, Scene& scene, Transform* parent) {
    map_.clear();
    rootWasActive_ = original.activeSelf();
    GameObject* copy = CopyStructure(original, scene, parent);
    CopyFields(original);
    return copy;
}

// A source outside the tree, or null, has no entry and comes back unchanged, so references that
// leave the tree keep their target.
Object* TreeCloner::Map(Object* source) const {
    auto it = map_.find(source);
    return it != map_.end() ? it->second : source;
}

void TreeCloner::CloneInto(const GameObject& original, GameObject& target) {
    map_.clear();
    rootWasActive_ = original.activeSelf();
    CopyRoot(original, target);
    CopyFields(original);
}

GameObject* TreeCloner::CopyStructure(const GameObject& original, Scene& scene, Transform* parent) {
    GameObject* copy = GameObject::CreateInactive(original.name(), &scene);
    if (parent != nullptr) {
        copy->transform()->SetParent(parent, false);
    }
    CopyRoot(original, *copy);
    return copy;
}

void TreeCloner::CopyRoot(const GameObject& original, GameObject& copy) {
    // A placeholder in the original is filled in first so that the copy gets all of it; the
    // original only gains what it would have held had it been built at load.
    const_cast<GameObject&>(original).BuildDeferredContent();
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    map_[&original] = &copy;

    const Transform* source = original.transform();
    // Only a derived transform type needs replacing, and only when the copy doesn't hold that type
    // already, as a target given to CloneInto may.
    if (typeid(*source) != typeid(Transform) && typeid(*copy.transform()) != typeid(*source)) {
        if (const TypeInfo* type = TypeRegistry::Find(typeid(*source));
            type != nullptr && type->isCreatable()) {
            std::unique_ptr<Object> created = type->Create();
            copy.ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())));
        }
    }
    // Fetched after the possible replacement, so that the map and the placement below refer to the
    // transform the copy ends up with.
    Transform* target = copy.transform();
    map_[source] = target;
    target->SetLocalPositionAndRotation(source->localPosition(), source->localRotation());
    target->SetLocalScale(source->localScale());

    // Index 0 is skipped because the transform was handled above.
    for (size_t i = 1; i < original.components().size(); ++i) {
        const Component& component = *original.components()[i];
        const TypeInfo* type = TypeRegistry::Find(typeid(component));
        if (type == nullptr || !type->isCreatable()) {
            Log::Error("Instantiate: '" + original.name() + "' has a component of unregistered type " +
                       component.typeName() + "; it is left out of the copy");
            // Having no map entry, the component is passed over by CopyFields, and references to
            // it keep pointing at the original.
            continue;
        }
        Component* added = copy.AddComponent(*type);
        map_[&component] = added;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
            static_cast<Behaviour*>(added)->SetEnabled(behaviour->enabled());
        }
    }
    for (const Transform* child : source->children()) {
        GameObject* childCopy = CopyStructure(*child->gameObject(), *copy.scene(), target);
        childCopy->SetActive(child->gameObject()->activeSelf());
    }
}

void TreeCloner::CopyFields(const GameObject& original) {
    for (const auto& component : original.components()) {
        auto it = map_.find(component.get());
        if (it == map_.end()) {
            continue;
        }
        if (const TypeInfo* type = TypeRegistry::Find(typeid(*component))) {
            // The field closures take a void* that holds an Object*, hence the cast to Object*
            // first; the mapped copy already is one.
            type->CloneFields(static_cast<const Object*>(component.get()), it->second, *this);
        }
    }
    for (const Transform* child : original.transform()->children()) {
        CopyFields(*child->gameObject());
    }
}

} // namespace engine
