/*
 * Forwards a component's name and tag to the game object it sits on, so components of one object
 * share them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {


const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::DestroyImmediate() {
    if (gameObject_ == nullptr || gameObject_->transform() == this) {
        return; // a Transform goes only with its object
    }
    // The hook runs while the component is still attached. RemoveComponent then frees it, so
    // nothing may follow.
    OnComponentDestroy();
    gameObject_->RemoveComponent(this);
}

} // namespace engine
