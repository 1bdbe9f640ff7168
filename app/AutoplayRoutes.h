#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

namespace looplegion::autoplay {

// The level's walkable ground as a player reads it off the map: the ways round voids, walls and
// locked land. For planning only; the bot still moves by the stick alone.

// The corners of the way from `from` to `to`, `to` (or the reachable point nearest to it) last;
// empty when the ground has no way or no mesh.
std::vector<engine::Vector2> Route(const engine::Vector2& from, const engine::Vector2& to);

// The length of that way; infinity when `to` cannot be reached.
float RouteLength(const engine::Vector2& from, const engine::Vector2& to);

// True when a straight run from `a` to `b` stays on walkable ground.
bool StraightWay(const engine::Vector2& a, const engine::Vector2& b);

// How far `p` lies from the segment from `a` to `b`.
float DistanceToSegment(const engine::Vector2& p, const engine::Vector2& a, const engine::Vector2& b);

// The walkable point nearest to `point`, when there is one within `within`.
std::optional<engine::Vector2> Walkable(const engine::Vector2& point, float within);

} // namespace looplegion::autoplay
