/*
 * Forwards forces, velocities and moves to the Bullet body held in binding_, which exists only
 * while the physics world has the body live. Enabling hands the component to the world and
 * disabling takes it out; SetBinding stores or clears the shared binding. Without a binding,
 * velocities read as zero, poses come from the transform, and the force and velocity calls do
 * nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() {
    // A body without a binding isn't live, so there is nothing to take out of the world.
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world != nullptr && binding_ != nullptr) {
        world->RemoveBody(*this);
    }
}

void Rigidbody::SetBinding(std::unique_ptr<BodyBinding> binding) {
    binding_ = std::move(binding);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->AddBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->RemoveBody(*this);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world == nullptr || binding_ == nullptr || isKinematic) {
        return;
    }
    // Fields such as mass and constraints may have changed since the last step, so they are
    // applied before the body's factors are used.
    world->ApplySettings(*binding_);
    btRigidBody& body = *binding_->body;
    const btVector3 value = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        // Bullet divides the force by the mass when it integrates, so multiplying first cancels
        // it: with mass 2, an acceleration of 10 becomes a force of 20.
        body.applyCentralForce(value * mass);
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        // setLinearVelocity doesn't apply the linear factor, unlike the force and impulse calls,
        // so frozen axes are masked here.
        body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
        break;
    }
}

Vector3 Rigidbody::velocity() const {
    return binding_ != nullptr ? FromBullet(binding_->body->getLinearVelocity()) : Vector3::zero();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world == nullptr || binding_ == nullptr) {
        return;
    }
    world->ApplySettings(*binding_);
    binding_->body->setLinearVelocity(ToBullet(velocity) * binding_->body->getLinearFactor());
}

Vector3 Rigidbody::angularVelocity() const {
    return binding_ != nullptr ? FromBullet(binding_->body->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    if (world == nullptr || binding_ == nullptr) {
        return;
    }
    world->ApplySettings(*binding_);
    binding_->body->setAngularVelocity(ToBullet(velocity) * binding_->body->getAngularFactor());
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (binding_ != nullptr) {
        // Only stored, so position() still gives the old place until the move is carried out; a
        // second call before then replaces the first.
        binding_->pendingPosition = position;
    } else {
        transform()->SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (binding_ != nullptr) {
        binding_->pendingRotation = rotation;
    } else {
        transform()->SetRotation(rotation);
    }
}

Vector3 Rigidbody::position() const {
    return binding_ != nullptr ? FromBullet(binding_->body->getWorldTransform().getOrigin())
                               : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return binding_ != nullptr ? FromBullet(binding_->body->getWorldTransform().getRotation())
                               : transform()->rotation();
}

} // namespace engine
