#pragma once

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct BodyBinding;

// A body simulated by the physics world; the colliders on its object and on children without a
// body of their own move with it. Moving its transform teleports it before the next step, after
// which the solver pushes it out of what it overlaps. Fields take effect at the next step (and at
// once for the force and velocity calls below).
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;        // kg, > 0
    bool isKinematic = false; // moved only by its transform or MovePosition, pushes others
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Units per second; frozen axes read and stay 0.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // Places the body at the next step; a kinematic body travels there, pushing what is in the way.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // Where the simulation has the body now.
    Vector3 position() const;
    Quaternion rotation() const;

    void OnEnable() override;
    void OnDisable() override;

    // Physics world bookkeeping, null while the body is not live. Internal to the module.
    BodyBinding* binding() const { return binding_.get(); }
    void SetBinding(std::unique_ptr<BodyBinding> binding);

private:
    std::unique_ptr<BodyBinding> binding_;
};

} // namespace engine
