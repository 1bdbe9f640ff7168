#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Where patrols and their recruits walk next. A point that cannot be placed on the navigation
// mesh comes back as the zero vector, which every caller reads as "stay".
namespace Assets::Game::Scripts::Humans::Enemy::Patrol::PatrolDestinations {

inline constexpr float kRecruitSpread = 10.0f;   // a unit-circle sample is scaled by this
inline constexpr float kRecruitMaxOffset = 5.0f; // and clamped to this on each axis

// Offset of a wander destination from the centre for a unit-circle sample: scaled by the
// integer half of (min + max), clamped to [−min, max] on each horizontal axis.
engine::Vector3 WanderOffset(engine::Vector2 unit, std::int32_t minRadius, std::int32_t maxRadius);
// Offset of a recruit's spot from its commander's destination.
engine::Vector3 RecruitOffset(engine::Vector2 unit);
// The mesh point nearest to point, at any distance, or zero.
engine::Vector3 NearestMeshPoint(engine::Vector3 point);
engine::Vector3 GetRandomPointAroundStartPosition(engine::Vector3 centre, std::int32_t minRadius,
                                                  std::int32_t maxRadius);
engine::Vector3 GetRandomPointOnDestinationPoint(engine::Vector3 destination);

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol::PatrolDestinations
