#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen from the receiving side.
struct ContactPoint {
    Vector3 point;      // world position, midway between the two surfaces
    Vector3 normal;     // unit, pointing from the other collider towards this one
    float separation{}; // negative while the two shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Exit receive: the other side of the contact. Pointers are valid for the
// duration of the callback only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // its rigid body, or null when it is static
    GameObject* gameObject = nullptr;   // the other collider's object
    Transform* transform = nullptr;     // the other rigid body's transform, else the collider's
    std::vector<ContactPoint> contacts; // empty on exit
    Vector3 relativeVelocity;           // this side's velocity minus the other's, units/s
};

} // namespace engine
