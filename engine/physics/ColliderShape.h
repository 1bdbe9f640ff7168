#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace engine {

// A collider's Bullet shape with whatever arrays it points into (triangle meshes keep their
// vertices here). Scale is baked in. Internal to the physics module.
struct ColliderShape {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    // Declared last so it goes first: a triangle mesh shape refers to `mesh`.
    std::unique_ptr<btCollisionShape> shape;
};

} // namespace engine
