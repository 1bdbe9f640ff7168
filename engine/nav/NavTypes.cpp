/*
 * Describes the navigation settings and the agent to the type registry, member by member under
 * string names, and installs the step of the frame loop that moves the agents.
 */
#include "engine/nav/NavTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

namespace engine {

void RegisterNavTypes() {
    // Guards the loop hook as well as the types: a second pass would add the system again and step
    // the agents twice a frame.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    RegisterPhysicsTypes();
    Register<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("walkableLayers", &NavMeshBuildSettings::walkableLayers)
        .Field("obstacleLayers", &NavMeshBuildSettings::obstacleLayers)
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
        .Field("tileSize", &NavMeshBuildSettings::tileSize);
    Register<NavMeshAgent>("NavMeshAgent")
        .Base<Behaviour>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Operation("SetDestination", &NavMeshAgent::SetDestination)
        .Operation("SetIsStopped", &NavMeshAgent::SetIsStopped)
        .Operation("ResetPath", &NavMeshAgent::ResetPath)
        .Operation("Warp", &NavMeshAgent::Warp);
    // The world is asked for on each run instead of being captured, because Instance returns null
    // once the world has been destroyed; the step then does nothing. The first run creates the
    // world if nobody has before.
    PlayerLoop::AddSystem(LoopPhase::AfterUpdate, 10, "navigation", [] {
        if (NavWorld* world = NavWorld::Instance()) {
            world->Update(Time::deltaTime());
        }
    });
}

} // namespace engine
