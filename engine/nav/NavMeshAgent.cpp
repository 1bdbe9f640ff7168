/*
 * Forwards the agent's movement calls and queries to the NavWorld instance, passing the agent
 * itself. Without a world, requests fail and queries report no path and no motion. Enabling
 * registers the agent with the world; disabling and destruction remove it.
 */
#include "engine/nav/NavMeshAgent.h"

#include <limits>

#include "engine/nav/NavWorld.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->SetDestination(*this, target);
}

bool NavMeshAgent::hasPath() const {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->hasPath(*this);
}

bool NavMeshAgent::pathPending() const {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->pathPending(*this);
}

float NavMeshAgent::remainingDistance() const {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr ? world->remainingDistance(*this) : 0.0f;
}

Vector3 NavMeshAgent::velocity() const {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr ? world->velocity(*this) : Vector3::zero();
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->isOnNavMesh(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavWorld* world = NavWorld::Instance();
    return world != nullptr && world->Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    if (NavWorld* world = NavWorld::Instance()) {
        world->ResetPath(*this);
    }
}

void NavMeshAgent::OnEnable() {
    if (NavWorld* world = NavWorld::Instance()) {
        world->AddAgent(*this);
    }
}

void NavMeshAgent::OnDisable() {
    // Cleared even when there is no world, so a destination asked for before the disable is not
    // still marked as wanted on re-enabling.
    requested_ = false;
    if (NavWorld* world = NavWorld::Instance()) {
        world->RemoveAgent(*this);
    }
}

// Covers an agent destroyed without OnDisable; after a disable, RemoveAgent is called a second
// time for the same agent.
NavMeshAgent::~NavMeshAgent() {
    if (NavWorld* world = NavWorld::Instance()) {
        world->RemoveAgent(*this);
    }
}

} // namespace engine
