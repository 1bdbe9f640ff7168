#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Fighting/WeaponRifle.h"

// What every enemy soldier shares: the target rule, facing, the shot, and the sinking of a body.
namespace Assets::Game::Scripts::Humans::Enemy::EnemySoldier {

inline constexpr float kFightingTurnRate = 20.0f; // slerp factor per second
inline constexpr float kWalkingTurnRate = 2.0f;
inline constexpr float kFightingTweenSeconds = 0.25f;
inline constexpr float kWalkingTweenSeconds = 0.15f;
inline constexpr float kModelTurnSeconds = 0.15f;
inline constexpr float kFacedDegrees = 0.05f;
inline constexpr float kSinkDelay = 10.0f; // real seconds after death
inline constexpr float kSinkDepth = 1.0f;  // units
inline const engine::Vector3 kFightingModelRotation{0.0f, 40.0f, 0.0f};
inline const engine::Vector3 kStandingModelRotation{0.0f, 0.0f, 0.0f};

// The offer replaces the current target when there is none, when the offer drops it, or when the
// current one is dead; otherwise the soldier keeps shooting at what it shoots at.
bool TakesOffer(const engine::Ref<Capturable::Health>& current, const engine::Ref<Capturable::Health>& offer);
// Target minus own position; zero without a target.
engine::Vector3 DirectionTo(const engine::Transform& self, const engine::Ref<Capturable::Health>& target);
// Slerps towards looking along direction by rate × step; a zero direction changes nothing.
void Face(engine::Transform& self, engine::Vector3 direction, float rate);
// A rifle bullet from the enemy side; nothing without a target.
void Shoot(Fighting::WeaponRifle& weapon, const engine::Ref<Capturable::Health>& target);
// Patrol bodies: 10 s (real) after death the body goes down to one unit below its world height
// over `seconds`, and stays.
void SinkLater(engine::Transform& body, float seconds);
void SwitchOffColliders(engine::GameObject& body);
// Has a path whose status is partial or invalid: the agent is still looking for its way.
bool IsMovingOnNavmesh(const engine::NavMeshAgent& agent);
bool HasPathCompleted(const engine::NavMeshAgent& agent);
bool IsRunning(const engine::NavMeshAgent& agent);
// Free to be sent: on the mesh with no path or a complete one.
bool CanBeSent(const engine::NavMeshAgent& agent);

} // namespace Assets::Game::Scripts::Humans::Enemy::EnemySoldier
