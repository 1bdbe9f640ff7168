#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Placement of a game object: local position, rotation and scale relative to its parent. World
// values are derived and cached; a change marks only this transform, and a read recomputes what
// moved on its way up.
class Transform : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale, exact without rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Moves on whenever a watched transform, or one with a watched transform below it, changes
    // parent or goes: a cached answer about who is below whom, asked of watched transforms, holds
    // while it stays the same. Moves of the many transforms nobody asks about (shots, effects
    // going back to their pools) leave it alone.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Marks this transform as one whose place in the hierarchy is cached somewhere (an animated
    // bone); its ancestors, present and future, count as watched too.
    void WatchHierarchy();
    // Refused, with a logged error, while the object or its current parent is being activated,
    // deactivated or destroyed: the walk over the tree would lose its place.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or by a path of names separated by '/', inactive ones included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    // Moves on whenever the world placement of this transform may have changed (its own or an
    // ancestor's placement was set); consumers (physics, navigation) compare it with the value they
    // last saw. Reading it brings the cached world placement up to date.
    uint64_t worldVersion() const {
        UpdateWorld();
        return worldVersion_;
    }

protected:
    // A subclass hook: the local placement of this transform was set (moves of an ancestor do
    // not call it; compare worldVersion() to see those).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    static inline uint64_t hierarchyVersion_ = 1;
    void Invalidate();
    void UpdateWorld() const;
    void AdoptFrom(Transform& previous);

    // What a read's check of the way up touches sits together at the front.
    mutable bool dirty_ = true; // the local placement changed since the world one was computed
    bool watched_ = false;      // it or a transform below it is watched (see WatchHierarchy)
    mutable uint64_t worldVersion_ = 0;      // stamp of the cached world placement
    mutable uint64_t parentVersionSeen_ = 0; // the parent's stamp it was computed from
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Vector3 worldScale_ = Vector3::one();
};

} // namespace engine
