/*
 * Connects collider components to the physics world. Enabling and disabling add and remove the
 * collider, and destruction makes the world forget one that still has a binding. Queries prefer
 * the state in that binding and fall back to the transform hierarchy when it is missing or out of
 * date. AppendWorld is the shared last step for subclasses that export triangles.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider() = default;
// binding_ is destroyed only after this body ends, so it still exists while Forget runs. With no
// world left there is nothing to tell.
Collider::~Collider() {
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world != nullptr && binding_ != nullptr) {
        world->Forget(*this);
    }
}

void Collider::SetBinding(std::unique_ptr<ColliderBinding> binding) {
    binding_ = std::move(binding);
}

// The body in the binding is trusted only while needsBind is false. Otherwise the search climbs
// from the collider's own object and stops at the first active, enabled body; disabled ones are
// passed over.
Rigidbody* Collider::attachedRigidbody() const {
    if (binding_ != nullptr && !binding_->needsBind) {
        return binding_->body;
    }
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->isActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world == nullptr || binding_ == nullptr) {
        return Bounds(transform()->position(), Vector3::zero());
    }
    // Flush comes before the shape is read, so that the box reflects what it brings up to date;
    // the shape is tested only afterwards.
    world->Flush();
    if (binding_->shape == nullptr) {
        return Bounds(transform()->position(), Vector3::zero());
    }
    btVector3 low;
    btVector3 high;
    binding_->shape->shape->getAabb(world->ShapePose(*binding_), low, high);
    return Bounds::FromMinMax(FromBullet(low), FromBullet(high));
}

void Collider::AppendTriangles(std::vector<Vector3>& /*vertices*/, std::vector<int>& /*triangles*/) const {
}

void Collider::AppendWorld(const std::vector<Vector3>& localVertices, const std::vector<int>& localTriangles,
                           std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    const Transform& t = *transform();
    // Local indices are shifted past the vertices already in the output: with 8 present, triangle
    // 0, 1, 2 becomes 8, 9, 10, or 8, 10, 9 when mirrored. Two negative scale axes cancel out and
    // need no swap.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : localVertices) {
        vertices.push_back(t.TransformPoint(v));
    }
    const Vector3 scale = t.lossyScale();
    // A mirrored transform turns faces inside out; swap two corners to keep them outward.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    for (size_t i = 0; i + 2 < localTriangles.size(); i += 3) {
        triangles.push_back(base + localTriangles[i]);
        triangles.push_back(base + localTriangles[mirrored ? i + 2 : i + 1]);
        triangles.push_back(base + localTriangles[mirrored ? i + 1 : i + 2]);
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->RemoveCollider(*this);
    }
}

} // namespace engine
