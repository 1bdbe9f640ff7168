/*
 * Builds, searches and frees the scene's objects, and hands each change of active state to
 * Lifecycle. An object is adopted by its scene, given a Transform and made a root before Refresh
 * may wake it. Searches walk the running scenes and return active objects only. Destruction has
 * two passes: Lifecycle::TearDown runs the callbacks while the subtree still exists, then Free
 * dismantles it from the leaves up. Changes to the set of objects or components move
 * structureVersion_ on, which tells holders of search results to look again.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Assert.h"
#include "engine/scene/DeferredContent.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
}

// Defined here because the header only declares DeferredContent, and freeing deferredContent_
// needs the complete type.
GameObject::~GameObject() = default;

GameObject* GameObject::CreateInactive(std::string name, Scene* scene) {
    Scene* target = scene != nullptr ? scene : SceneManager::activeScene();
    GameObject* object = target->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // No Refresh follows in this function: activeInHierarchy_ starts out false, which already fits
    // an object that is switched off.
    object->activeSelf_ = false;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    // The Transform must be the first entry: ReplaceTransform overwrites components_[0], and Free
    // keeps that slot until last.
    object->components_.push_back(std::move(transform));
    target->AddRoot(object);
    ++structureVersion_;
    return object;
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    Scene* target = scene != nullptr ? scene : SceneManager::activeScene();
    GameObject* object = target->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    target->AddRoot(object);
    ++structureVersion_;
    // Comes last because it may reach ParentActive, which reads the Transform and the scene. In a
    // scene that is not running the object stays inactive although activeSelf_ is true.
    Lifecycle::Refresh(*object);
    return object;
}

void GameObject::SetLayer(int layer) {
    LL_ASSERT(layer >= 0 && layer < 32, "layers are 0..31");
    layer_ = layer;
}

// Changes only the object's own flag; Refresh then weighs it against the parent. Under an inactive
// parent, SetActive(true) wakes nothing now, and the object wakes later together with that parent.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

// Replaces content that was set before and not yet built. On an object that is already active, the
// content waits for BuildDeferredContent or for the next activation.
void GameObject::DeferContent(std::unique_ptr<DeferredContent> content) {
    deferredContent_ = std::move(content);
}

void GameObject::BuildDeferredContent() {
    if (deferredContent_ == nullptr) {
        return;
    }
    // Taken out first: whatever the build does, it runs once.
    const std::unique_ptr<DeferredContent> content = std::move(deferredContent_);
    const OrderedAfter order(*this);
    content->Build(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    LL_ASSERT(type.isComponent() && type.isCreatable(), "only creatable component types can be added");
    std::unique_ptr<Object> created = type.Create();
    auto* component = dynamic_cast<Component*>(created.get());
    LL_ASSERT(component != nullptr, "component types create components");
    // Both pointers refer to one object, so the first owner must let go before the second takes
    // over, or it would be freed twice.
    created.release();
    return Attach(std::unique_ptr<Component>(component));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // An object has exactly one Transform, so a new one takes the place of the old instead of
    // being appended.
    if (auto* transform = dynamic_cast<Transform*>(added)) {
        component.release();
        return ReplaceTransform(std::unique_ptr<Transform>(transform));
    }
    added->gameObject_ = this;
    components_.push_back(std::move(component));
    ++structureVersion_;
    // Awake and OnEnable may run inside this call, so the component must already be in the list
    // and know its object.
    Lifecycle::Attached(*added);
    return added;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* fresh = replacement.get();
    fresh->gameObject_ = this;
    // Must precede the assignment to slot 0, which frees the old Transform that transform_ still
    // points to. Pointers callers kept to the old one are invalid afterwards.
    fresh->AdoptFrom(*transform_);
    components_[0] = std::move(replacement);
    transform_ = fresh;
    return fresh;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it == components_.end()) {
        return;
    }
    // Held until the function returns, so the component's destructor runs when the list no longer
    // contains it.
    std::unique_ptr<Component> removed = std::move(*it);
    components_.erase(it);
    ++structureVersion_;
}

size_t GameObject::childCount() const {
    return transform_->children().size();
}

GameObject* GameObject::childObject(size_t index) const {
    return transform_->children()[index]->gameObject();
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

namespace {

// Every active object of the running scenes in hierarchy order, until `visit` says stop. An
// inactive object's subtree is skipped whole: nothing below it is active, and the waiting levels
// make up most of the scene.
template <class Visit> bool WalkActive(Visit&& visit) {
    for (Scene* scene : SceneManager::runningScenes()) {
        std::vector<Transform*> stack;
        // Pushed in reverse because the stack pops from the back: for roots A, B it holds B, A, so
        // A and its whole subtree are visited before B.
        for (auto it = scene->rootGameObjects().rbegin(); it != scene->rootGameObjects().rend(); ++it) {
            stack.push_back((*it)->transform());
        }
        while (!stack.empty()) {
            Transform* current = stack.back();
            stack.pop_back();
            if (!current->gameObject()->activeInHierarchy()) {
                continue;
            }
            if (visit(*current->gameObject())) {
                return true;
            }
            const auto& children = current->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(*it);
            }
        }
    }
    return false;
}

} // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        const size_t slash = name.find('/');
        // Split at the first slash: "Level/Door/Handle" looks for roots named "Level" and asks
        // each one's Transform for "Door/Handle".
        const std::string_view rootName = name.substr(0, slash);
        for (Scene* scene : SceneManager::runningScenes()) {
            for (GameObject* root : scene->rootGameObjects()) {
                if (root->name() == rootName) {
                    Transform* found = root->transform()->Find(name.substr(slash + 1));
                    // A missing or inactive match does not end the search; another root of the
                    // same name may still lead to an active one.
                    if (found != nullptr && found->gameObject()->activeInHierarchy()) {
                        return found->gameObject();
                    }
                }
            }
        }
        return nullptr;
    }
    GameObject* result = nullptr;
    WalkActive([&](GameObject& object) {
        if (object.name() == name) {
            result = &object;
            return true;
        }
        return false;
    });
    return result;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* result = nullptr;
    WalkActive([&](GameObject& object) {
        if (object.tag_ == tag) {
            result = &object;
            return true;
        }
        return false;
    });
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    WalkActive([&](GameObject& object) {
        if (object.tag_ == tag) {
            result.push_back(&object);
        }
        // Never stops the walk, so every active object is checked.
        return false;
    });
    return result;
}

void GameObject::DestroyImmediate() {
    // TearDown sets this flag before it runs callbacks, so an OnDestroy that destroys the same
    // object again returns here.
    if (tearingDown_) {
        return;
    }
    Lifecycle::TearDown(*this);
    Free();
}

void GameObject::Free() {
    // Children go first so each one leaves a parent that still exists.
    while (!transform_->children().empty()) {
        // The child erases itself from this object's child list, which is what lets the loop end.
        transform_->children().back()->gameObject()->Free();
    }
    if (transform_->watched_) {
        ++Transform::hierarchyVersion_;
    }
    ++structureVersion_;
    if (Transform* parent = transform_->parent()) {
        std::erase(parent->children_, transform_);
        transform_->parent_ = nullptr;
    } else {
        scene_->RemoveRoot(this);
    }
    // Components go in reverse order of attachment, the Transform last.
    while (components_.size() > 1) {
        components_.pop_back();
    }
    // Takes ownership back from the scene. The object dies when `self` goes out of scope, so this
    // has to stay the last step.
    std::unique_ptr<GameObject> self = scene_->Release(this);
}

} // namespace engine
