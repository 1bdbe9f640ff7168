#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Lays its object on the ground under four corner markers: tilts it to the ground's slope and
// drops it onto the ground below its own position.
class AlignToGround : public engine::Behaviour {
public:
    static constexpr float kRayLift = 1.0f;          // world units above each corner the rays start
    static constexpr float kMinNormalLength = 1e-5f; // shorter slope normals count as none

    bool OnDemand = false; // only align through AlignGround()
    engine::LayerMask groundMask = engine::LayerMask::Everything();
    engine::Ref<engine::Transform> backLeft;
    engine::Ref<engine::Transform> backRight;
    engine::Ref<engine::Transform> frontLeft;
    engine::Ref<engine::Transform> frontRight;
    engine::RaycastHit backLeftHit;
    engine::RaycastHit backRightHit;
    engine::RaycastHit frontLeftHit;
    engine::RaycastHit frontRightHit;
    engine::RaycastHit centerHit;
    engine::Vector3 upDir;

    void Update() override;
    void AlignGround();

private:
    bool CastCorners();
};
