#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

namespace looplegion::autoplay {

// The level's walkable ground on a one-unit grid, read off the navigation mesh, for ways that keep
// out of enemy fire where the ground leaves room: a player reading the map sees where the patrols
// stand and walks round them, not only round the walls.
class GroundGrid {
public:
    // Reads the ground round the given places (the zones and the commander) again when the mesh
    // has changed (a locked tile opening) or the places reach beyond what was read.
    void Refresh(const std::vector<engine::Vector2>& places);
    bool empty() const { return cells_.empty(); }

    // The point to steer at next on the way from `from` to `to` that costs the least, where every
    // step within the fire of a threat costs more the closer it comes; nothing when the grid has
    // no way (then the mesh's own way is used).
    std::optional<engine::Vector2> NextStep(const engine::Vector2& from, const engine::Vector2& to,
                                            const std::vector<engine::Vector2>& threats) const;

private:
    int Index(int x, int z) const { return z * width_ + x; }
    bool Cell(const engine::Vector2& p, int& x, int& z) const;
    engine::Vector2 Centre(int x, int z) const;
    bool Open(int x, int z) const;
    bool Clear(const engine::Vector2& a, const engine::Vector2& b, const std::vector<float>& fire,
               float hottest) const;

    float x0_ = 0.0f;
    float z0_ = 0.0f;
    int width_ = 0;
    int depth_ = 0;
    int tiles_ = -1;
    std::vector<std::uint8_t> cells_; // 1 where walkable
};

} // namespace looplegion::autoplay
