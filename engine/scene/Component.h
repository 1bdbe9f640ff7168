#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Owned by its game object; lives until the object or the
// component itself is destroyed.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const; // inline, at the end of GameObject.h

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Removes this component from its object now (the destroy queue calls this at frame end).
    void DestroyImmediate() override;

protected:
    // Called by the game object when the component is being torn down, before it is freed.
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

} // namespace engine

// Template members are defined at the end of GameObject.h, once both classes are complete.
#include "engine/scene/GameObject.h"
