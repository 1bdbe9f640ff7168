/*
 * Decides whether a sphere touches a Bullet shape by picking a method for the shape's type.
 * Spheres, boxes and capsules are solved directly from the closest point to the sphere's center in
 * the shape's local space, and triangle meshes do the same for each nearby triangle. Convex hulls
 * go through Bullet's GJK detector in world space. Squared distances avoid square roots, and
 * equality counts as overlap.
 */
#include "engine/physics/SphereOverlap.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {

namespace {

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 ab = b - a;
    const btVector3 ac = c - a;
    const btVector3 ap = p - a;
    const btScalar d1 = ab.dot(ap);
    const btScalar d2 = ac.dot(ap);
    // The center projects before a on both edges, so the corner itself is nearest; the tests for b
    // and c work alike.
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp);
    const btScalar d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        // d1 - d3 equals the squared length of ab, which makes the quotient the fraction along the
        // edge. For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4 and d3
        // is -12, giving 0.25 and the point (1, 0, 0).
        return a + ab * (d1 / (d1 - d3));
    }
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp);
    const btScalar d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // No corner or edge claimed the point, so it projects into the face; dividing by the sum turns
    // the three values into weights that add up to 1.
    const btScalar denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Remembers whether any triangle came within the radius; after the first hit the rest are passed
// over without the distance work. The center must be in the mesh's local space, where Bullet
// delivers the triangles.
class TriangleTouch : public btTriangleCallback {
public:
    TriangleTouch(const btVector3& center, btScalar radius)
        : center_(center), radiusSquared_(radius * radius) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        if (!hit && (ClosestOnTriangle(center_, triangle[0], triangle[1], triangle[2]) - center_).length2() <=
                        radiusSquared_) {
            hit = true;
        }
    }
    bool hit = false;

private:
    btVector3 center_;
    btScalar radiusSquared_;
};

bool SphereOverlapsConvex(const btConvexShape& convex, const btTransform& pose, const btVector3& center,
                          btScalar radius) {
    btSphereShape sphere(radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&sphere, &convex, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), center);
    input.m_transformB = pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Overlapping shapes give a negative distance, worked out by the penetration solver; no result
    // counts as no overlap.
    return result.m_hasResult && result.m_distance <= 0;
}

} // namespace

bool SphereOverlap::Test(const btCollisionShape& shape, const btTransform& pose, const btVector3& center,
                         btScalar radius) {
    // In local space the shape sits at the origin along its own axes. The pose must be free of
    // scale, as invXform inverts the rotation by transposing it.
    const btVector3 local = pose.invXform(center);
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
        return local.length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        // A center inside the box clamps to itself, giving distance 0 and so a hit.
        const btVector3 closest(std::clamp(local.x(), -half.x(), half.x()),
                                std::clamp(local.y(), -half.y(), half.y()),
                                std::clamp(local.z(), -half.z(), half.z()));
        return (closest - local).length2() <= radius * radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const int axis = capsule.getUpAxis();
        // The half height leaves out the round caps, so the capsule is a segment thickened by its
        // radius. With half height 1 and radius 0.5, a sphere of radius 1 centered 2.5 up the axis
        // just touches: 1.5 from the segment's end, with a reach of 1.5.
        const btScalar halfHeight = capsule.getHalfHeight();
        btVector3 closest(0, 0, 0);
        closest[axis] = std::clamp(local[axis], -halfHeight, halfHeight);
        const btScalar reach = radius + capsule.getRadius();
        return (closest - local).length2() <= reach * reach;
    }
    case CONVEX_HULL_SHAPE_PROXYTYPE:
        return SphereOverlapsConvex(static_cast<const btConvexShape&>(shape), pose, center, radius);
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
        TriangleTouch touch(local, radius);
        // The box around the sphere only limits which triangles are visited; TriangleTouch makes
        // the exact decision.
        const btVector3 reach(radius, radius, radius);
        static_cast<const btConcaveShape&>(shape).processAllTriangles(&touch, local - reach, local + reach);
        return touch.hit;
    }
    default:
        // Compounds end up here too, so their children have to be tested one by one with their own
        // poses.
        return false;
    }
}

} // namespace engine
