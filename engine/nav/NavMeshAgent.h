#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPathStatus.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Walks its object over the navigation mesh, avoiding other agents. The object's position is
// moved every frame after Update; moving the transform yourself drags the agent along the mesh
// (a jump of more than a few radii places it anew). A disabled agent leaves the crowd. Fields
// take effect at the next frame.
class NavMeshAgent : public Behaviour {
public:
    ~NavMeshAgent() override;

    float speed = 3.5f;            // units/s
    float acceleration = 8.0f;     // units/s²
    float angularSpeed = 120.0f;   // degrees/s, turning towards the walking direction
    float stoppingDistance = 0.0f; // the path ends this close to the destination
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;

    // Asks for a path to the point of the mesh nearest to target (computed by the next frame).
    // False when the agent is not on the mesh or the mesh is empty.
    bool SetDestination(const Vector3& target);
    // The point last asked for, moved onto the mesh.
    Vector3 destination() const { return destination_; }
    // A stopped agent brakes and keeps its path.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    // A path is being followed; false while it is computed, after the goal was reached (within
    // stoppingDistance) and after ResetPath.
    bool hasPath() const;
    bool pathPending() const;
    // Of the latest computed path; kept after arrival.
    NavMeshPathStatus pathStatus() const { return status_; }
    // Along the path to its end; 0 without a path, infinity while it is computed.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const;
    // Places the agent at the mesh point nearest to position (within a few radii) and drops its
    // path. False, leaving it off the mesh, when there is no mesh near.
    bool Warp(const Vector3& position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int crowdIndex_ = -1;
    uint64_t transformVersion_ = UINT64_MAX; // of the position the agent last wrote
    Vector3 destination_;
    bool requested_ = false; // walking to destination_ (or waiting for its path)
    bool stopped_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    // What the crowd was last told.
    float sentSpeed_ = -1.0f;
    float sentAcceleration_ = -1.0f;
    float sentRadius_ = -1.0f;
    float sentHeight_ = -1.0f;
};

} // namespace engine
