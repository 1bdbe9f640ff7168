#pragma once

#include <unordered_map>

#include "engine/assets/LoadContext.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Copies an object tree into a scene through the type registry: registered fields are copied and
// references into the tree are pointed at the copy. The copy's root is left inactive so nothing
// wakes before the caller has placed it; every other object keeps its own active flag.
class TreeCloner final : public CloneContext {
public:
    GameObject* Clone(const GameObject& original, Scene& scene, Transform* parent);
    // The same into an object that already exists (and stays where it is, with its name and
    // active flag): the original root's tag, layer, placement and components, then its children.
    void CloneInto(const GameObject& original, GameObject& target);
    Object* Map(Object* source) const override;
    // Whether the original root was active (the caller activates the copy accordingly).
    bool rootWasActive() const { return rootWasActive_; }

private:
    GameObject* CopyStructure(const GameObject& original, Scene& scene, Transform* parent);
    void CopyRoot(const GameObject& original, GameObject& copy);
    void CopyFields(const GameObject& original);

    std::unordered_map<const Object*, Object*> map_;
    bool rootWasActive_ = true;
};

} // namespace engine
