#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The result of a ray cast. References read as null once their target is destroyed, so a hit may
// be kept between steps.
struct RaycastHit {
    Vector3 point;         // world position of the hit
    Vector3 normal;        // unit surface normal at the hit
    float distance = 0.0f; // from the ray's origin, world units
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the hit collider's rigid body, or null
    Ref<Transform> transform; // the rigid body's transform, else the collider's
};

} // namespace engine
