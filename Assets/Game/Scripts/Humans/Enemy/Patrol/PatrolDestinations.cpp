/*
 * Picks random walking targets: a unit-circle sample becomes a flat offset, the offset is added to
 * a centre or destination, and the sum is moved to the nearest navigation mesh point. Because that
 * move comes last, the result can lie outside the offset limits.
 */
#include "Assets/Game/Scripts/Humans/Enemy/Patrol/PatrolDestinations.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"

namespace Assets::Game::Scripts::Humans::Enemy::Patrol::PatrolDestinations {

engine::Vector3 WanderOffset(engine::Vector2 unit, std::int32_t minRadius, std::int32_t maxRadius) {
    // Integer division drops the half: radii 3 and 6 give 4, so a unit.x of -1 scales to -4 and is
    // clamped to -3, while 1 gives 4. std::clamp needs -minRadius <= maxRadius.
    const auto radius = static_cast<float>((minRadius + maxRadius) / 2);
    const auto low = static_cast<float>(-minRadius);
    const auto high = static_cast<float>(maxRadius);
    return {std::clamp(unit.x * radius, low, high), 0.0f, std::clamp(unit.y * radius, low, high)};
}

engine::Vector3 RecruitOffset(engine::Vector2 unit) {
    // A sample of 0.3 scales to 3 and stays; 0.8 scales to 8 and is cut to 5.
    return {std::clamp(unit.x * kRecruitSpread, -kRecruitMaxOffset, kRecruitMaxOffset), 0.0f,
            std::clamp(unit.y * kRecruitSpread, -kRecruitMaxOffset, kRecruitMaxOffset)};
}

engine::Vector3 NearestMeshPoint(engine::Vector3 point) {
    engine::NavMeshHit hit;
    // With an infinite search distance, this fails only when no mesh point is found at all.
    if (!engine::NavMesh::SamplePosition(point, hit, std::numeric_limits<float>::infinity(),
                                         engine::NavMesh::AllAreas)) {
        return engine::Vector3::zero();
    }
    return hit.position;
}

engine::Vector3 GetRandomPointAroundStartPosition(engine::Vector3 centre, std::int32_t minRadius,
                                                  std::int32_t maxRadius) {
    return NearestMeshPoint(centre + WanderOffset(engine::Random::insideUnitCircle(), minRadius, maxRadius));
}

engine::Vector3 GetRandomPointOnDestinationPoint(engine::Vector3 destination) {
    return NearestMeshPoint(destination + RecruitOffset(engine::Random::insideUnitCircle()));
}

} // namespace Assets::Game::Scripts::Humans::Enemy::Patrol::PatrolDestinations
