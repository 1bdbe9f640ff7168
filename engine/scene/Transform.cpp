/*
 * Keeps each transform's local placement as the source of truth and derives its world matrix,
 * rotation and scale from it on demand. Setters write local values, converting world input through
 * the parent, and then call Invalidate. Getters go through UpdateWorld, which climbs to the root
 * and recomputes on the way back down, so const reads do write the cached world fields. Hierarchy
 * edits keep parent_, the parent's children_ and the scene's root list in step, and are refused
 * while the objects involved are being walked by an activation change or teardown.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// One counter serves all transforms, so two different parents never get the same number from a
// recompute.
uint64_t nextWorldVersion = 1;
} // namespace

Transform::~Transform() = default;

// Nothing walks down on a change: the transform only notes that its own placement moved. A read
// checks the way up instead, recomputing where a placement or the parent's world changed since.
void Transform::Invalidate() {
    dirty_ = true;
    OnTransformChanged();
}

void Transform::UpdateWorld() const {
    // The parent is brought up to date first even when this transform is clean, as its version is
    // only meaningful then. If a grandparent moves and gets version 8, a parent that last saw 5
    // recomputes and gets 9, and this transform, having seen an older number, recomputes too.
    if (parent_ != nullptr) {
        parent_->UpdateWorld();
        if (!dirty_ && parentVersionSeen_ == parent_->worldVersion_) {
            return;
        }
    } else if (!dirty_) {
        return;
    }
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ != nullptr) {
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // A per-axis product that ignores rotation. Under a rotated parent with uneven scale it
        // only approximates what the matrix does, hence lossyScale.
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
        parentVersionSeen_ = parent_->worldVersion_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
    worldVersion_ = ++nextWorldVersion;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalizing here keeps rounding errors from building up when Rotate is applied over and
    // over.
    localRotation_ = rotation.normalized();
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation.normalized();
    Invalidate();
}

// The reference is to the cache itself, which a later read can overwrite after a change; copy the
// matrix to keep a pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Vector3 Transform::position() const {
    return localToWorldMatrix().MultiplyPoint3x4(Vector3::zero());
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Invalidate();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so the local one is the parent's inverse times the wanted
    // world rotation.
    localRotation_ =
        (parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation).normalized();
    Invalidate();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    localRotation_ =
        (parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation).normalized();
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(point);
}

// Uses the rotation alone, so scale does not affect the result; InverseTransformVector goes
// through the full matrix.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return localToWorldMatrix().inverse().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // The side of the multiplication picks the axes: delta on the right turns about the
    // transform's own axes, delta on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction to face, so the rotation is left as it is.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* current = this;
    while (current->parent_ != nullptr) {
        current = current->parent_;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Matches one path segment per level, among direct children only. It backtracks over equal names:
// for "Arm/Hand" with two children called "Arm", the second is tried when the first has no "Hand".
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// A transform counts as a child of itself, and SetParent relies on that to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->parent_) {
        if (current == ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    return gameObject()->scene()->RootIndex(gameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (gameObject()->walking_ || (parent_ != nullptr && parent_->gameObject()->walking_)) {
        Log::Error("Cannot reorder '" + name() +
                   "' while its parent is being activated, deactivated or destroyed");
        return;
    }
    std::vector<Transform*>* siblings = parent_ != nullptr ? &parent_->children_ : nullptr;
    if (siblings == nullptr) {
        Scene* scene = gameObject()->scene();
        scene->RemoveRoot(gameObject());
        // AddRoot appends when the index is past the end, so the huge value from SetAsLastSibling
        // puts a root last as well.
        scene->AddRoot(gameObject(), index);
        return;
    }
    std::erase(*siblings, this);
    // The index counts positions with this transform already taken out. Of four siblings three
    // remain, so 7 becomes 3, the end, and -2 becomes 0.
    const size_t position = std::min(static_cast<size_t>(std::max(index, 0)), siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(position), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the current parent again changes nothing, not even the sibling position.
    if (parent == parent_) {
        return;
    }
    GameObject* object = gameObject();
    if (object->walking_ || (parent_ != nullptr && parent_->gameObject()->walking_)) {
        Log::Error("Cannot change the parent of '" + name() +
                   "' while it or its parent is being activated, deactivated or destroyed");
        return;
    }
    // A cycle would leave UpdateWorld, root and IsChildOf climbing forever.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("Cannot make '" + name() + "' a child of its own descendant '" + parent->name() + "'");
        return;
    }
    if (parent != nullptr && parent->gameObject()->scene() != object->scene()) {
        Log::Error("Cannot parent '" + name() + "' to an object of another scene");
        return;
    }
    // The world placement must be read before parent_ changes; afterwards the same calls would
    // answer relative to the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (watched_) {
        ++hierarchyVersion_;
    }
    ++GameObject::structureVersion_;
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else {
        object->scene()->RemoveRoot(object);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        // A watched transform needs watched ancestors all the way up, so the new chain is marked
        // as well.
        if (watched_) {
            parent_->WatchHierarchy();
        }
    } else {
        object->scene()->AddRoot(object);
    }

    if (worldPositionStays) {
        if (parent_ != nullptr) {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized();
            const Vector3 parentScale = parent_->lossyScale();
            // Divides the parent's scale out: world 6 under a parent of 2 gives local 3. A zero
            // parent axis gives 0 rather than a division by zero.
            localScale_ = Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                  parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                  parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    Invalidate();
    // Runs last because the new parent may be active where the old one was not, or the reverse,
    // and the resulting callbacks should see finished links and placement.
    Lifecycle::Refresh(*object);
}

void Transform::DetachChildren() {
    if (gameObject()->walking_) {
        Log::Error("Cannot detach the children of '" + name() + "' while it is being walked");
        return;
    }
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr, true);
    }
}

void Transform::WatchHierarchy() {
    // Can stop at the first watched transform, since everything above one is watched already.
    for (Transform* at = this; at != nullptr && !at->watched_; at = at->parent_) {
        at->watched_ = true;
    }
}

// Takes over the placement, parent and children of `previous`, leaving it without links. The
// children need no Invalidate: this transform's next recompute gets a new version, which they
// notice on their next read.
void Transform::AdoptFrom(Transform& previous) {
    ++hierarchyVersion_;
    ++GameObject::structureVersion_;
    watched_ = previous.watched_;
    localPosition_ = previous.localPosition_;
    localRotation_ = previous.localRotation_;
    localScale_ = previous.localScale_;
    parent_ = previous.parent_;
    children_ = std::move(previous.children_);
    // A moved-from vector's content is unspecified, so it is emptied explicitly.
    previous.children_.clear();
    for (Transform* child : children_) {
        child->parent_ = this;
    }
    if (parent_ != nullptr) {
        // Replacing in place, rather than erasing and appending, keeps the sibling order.
        std::replace(parent_->children_.begin(), parent_->children_.end(), &previous, this);
    }
    previous.parent_ = nullptr;
    Invalidate();
}

} // namespace engine
