#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody;
struct ColliderBinding;
struct ColliderShape;

// Base of the collision shapes. Follows its object's layer, transform (position, rotation, lossy
// scale) and active state. Without a rigid body on its object or a parent it is static, yet it
// still follows its transform when moved. Field changes take effect at the next physics step.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    Vector3 center;         // offset from the object's origin, local units
    bool isTrigger = false; // reports overlaps instead of blocking

    // The rigid body this collider moves with (on its object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as the physics world has it; a point at the transform's
    // position while the collider is not live.
    Bounds bounds() const;
    // Appends the surface in world space (for navigation building); round shapes add nothing.
    virtual void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

    void OnEnable() override;
    void OnDisable() override;

    // The numbers the shape is built from besides center and scale; a change rebuilds it.
    using ShapeParams = std::array<float, 4>;
    virtual ShapeParams shapeParams() const = 0;
    // A Bullet shape for the given world scale; convexOnly when it moves with a body or is a
    // trigger (Bullet needs solids there). Internal to the physics module.
    virtual std::unique_ptr<ColliderShape> CreateShape(const Vector3& scale, bool convexOnly) const = 0;

    // Physics world bookkeeping, null while the collider is not live. Internal to the module.
    ColliderBinding* binding() const { return binding_.get(); }
    void SetBinding(std::unique_ptr<ColliderBinding> binding);

protected:
    // Appends a local-space triangle list transformed to world space, keeping faces outward.
    void AppendWorld(const std::vector<Vector3>& localVertices, const std::vector<int>& localTriangles,
                     std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

private:
    std::unique_ptr<ColliderBinding> binding_;
};

} // namespace engine
