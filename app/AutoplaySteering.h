#pragma once

#include <optional>

#include "engine/core/Vector2.h"

namespace looplegion {

// The stick a player holds to run along a ground direction (x, z) as the camera shows it: the
// stick's up is the camera rig's heading. None when there is no commander or rig to steer by.
std::optional<engine::Vector2> StickTowards(const engine::Vector2& groundDirection);

// Where the steered commander stands on the ground (x, z), if there is one.
std::optional<engine::Vector2> SteeredPosition();

} // namespace looplegion
