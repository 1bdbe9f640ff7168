/*
 * Casts rays down from four corners, builds one slope normal from the hit points and rotates the
 * object's up onto it, then snaps the object to the ground below its own position. Update does
 * this each frame unless OnDemand is set. CastCorners fills the corner hits that AlignGround reads
 * once all four rays have landed.
 */
#include "Assets/Game/Scripts/AlignToGround.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics.h"

namespace {

bool CastDown(const engine::Vector3& origin, engine::LayerMask mask, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(origin, engine::Vector3::down(), hit, engine::Mathf::Infinity, mask);
}

} // namespace

void AlignToGround::Update() {
    if (!OnDemand) {
        AlignGround();
    }
}

void AlignToGround::AlignGround() {
    // A corner off the ground would tilt the object towards a made-up point, so it keeps its tilt.
    if (CastCorners()) {
        const engine::Vector3 u = engine::Vector3::up();
        const engine::Vector3 bl = backLeftHit.point - u;
        const engine::Vector3 br = backRightHit.point - u;
        const engine::Vector3 fl = frontLeftHit.point - u;
        const engine::Vector3 fr = frontRightHit.point - u;
        // Walking the corners in a ring gives a vector twice as long as their area: corners at x
        // and z of ±1 on flat ground sum to (0, 8, 0). The reverse order would point it down.
        const engine::Vector3 sum = engine::Vector3::Cross(br, bl) + engine::Vector3::Cross(bl, fl) +
                                    engine::Vector3::Cross(fl, fr) + engine::Vector3::Cross(fr, br);
        upDir = sum.magnitude() < kMinNormalLength ? engine::Vector3::zero() : sum.normalized();
        // Corners on one line have no slope, so the zero vector skips the turn.
        if (upDir != engine::Vector3::zero()) {
            // Tilt from the current up so the heading survives.
            const engine::Quaternion tilt = engine::Quaternion::FromToRotation(transform()->up(), upDir);
            transform()->SetRotation(tilt * transform()->rotation());
        }
    }
    // Runs after a missed corner too, so the height still follows the ground.
    if (CastDown(transform()->position(), groundMask, centerHit)) {
        transform()->SetPosition(centerHit.point);
    }
}

bool AlignToGround::CastCorners() {
    const engine::Vector3 lift = engine::Vector3::up() * kRayLift;
    bool all = true;
    // The cast stands left of && so that a miss does not skip the remaining rays.
    all = CastDown(backLeft->position() + lift, groundMask, backLeftHit) && all;
    all = CastDown(backRight->position() + lift, groundMask, backRightHit) && all;
    all = CastDown(frontLeft->position() + lift, groundMask, frontLeftHit) && all;
    all = CastDown(frontRight->position() + lift, groundMask, frontRightHit) && all;
    return all;
}
