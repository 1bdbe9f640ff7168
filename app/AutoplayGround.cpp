/*
 * Samples the navigation mesh into a flat grid of cells and runs an A* search over it in which
 * cells near a threat cost more. Refresh has to fill the grid before NextStep can find a way; both
 * rely on the same origin, width and row order. NextStep builds its fire map anew on each call, so
 * threats may move without the ground being read again. It searches from cell to cell, walks the
 * result back from goal to start, then lets Clear replace the first cells by one straight line.
 */
#include "app/AutoplayGround.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "engine/nav/NavMesh.h"

#include "app/AutoplayRoutes.h"

namespace looplegion::autoplay {

namespace {
constexpr float kCell = 1.0f;
constexpr float kMargin = 30.0f; // ground read beyond the outermost place
constexpr float kOnGround = 0.3f;
constexpr float kFire = 9.5f;     // enemies fire at about 7 units; keep a little more
constexpr float kFireCost = 4.0f; // extra cost of a step, per unit it comes inside kFire
constexpr int kLookAhead = 10;    // cells of the way the stick may cut straight across
} // namespace

void GroundGrid::Refresh(const std::vector<engine::Vector2>& places) {
    // An emptied grid makes NextStep return nothing, so no way is planned on ground that is gone.
    if (!engine::NavMesh::hasMesh() || places.empty()) {
        cells_.clear();
        tiles_ = -1;
        return;
    }
    float lowX = places.front().x;
    float highX = lowX;
    float lowZ = places.front().y;
    float highZ = lowZ;
    for (const engine::Vector2& p : places) {
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowZ = std::min(lowZ, p.y);
        highZ = std::max(highZ, p.y);
    }
    // Tests the bare places without their margin, so the commander can walk well into the margin
    // before a new read. Places from 0 to 50 give an origin of -30 and 110 cells; the next read
    // comes once a place passes 80.
    const bool inside = !cells_.empty() && lowX >= x0_ && lowZ >= z0_ &&
                        highX <= x0_ + static_cast<float>(width_) * kCell &&
                        highZ <= z0_ + static_cast<float>(depth_) * kCell;
    if (inside && tiles_ == engine::NavMesh::tileCount()) {
        return;
    }
    tiles_ = engine::NavMesh::tileCount();
    x0_ = std::floor(lowX - kMargin);
    z0_ = std::floor(lowZ - kMargin);
    width_ = static_cast<int>(std::ceil((highX + kMargin - x0_) / kCell));
    depth_ = static_cast<int>(std::ceil((highZ + kMargin - z0_) / kCell));
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 0);
    for (int z = 0; z < depth_; ++z) {
        for (int x = 0; x < width_; ++x) {
            // Only the centre decides for the whole cell, which is why a walkable point can lie in
            // a closed cell.
            cells_[static_cast<size_t>(Index(x, z))] = Walkable(Centre(x, z), kOnGround).has_value() ? 1 : 0;
        }
    }
}

// Fills x and z even when it returns false, and NextStep uses that for threats off the grid. The
// floor matters: half a unit before the origin must give -1, where a plain cast would give 0 and
// count as inside.
bool GroundGrid::Cell(const engine::Vector2& p, int& x, int& z) const {
    x = static_cast<int>(std::floor((p.x - x0_) / kCell));
    z = static_cast<int>(std::floor((p.y - z0_) / kCell));
    return x >= 0 && z >= 0 && x < width_ && z < depth_;
}

engine::Vector2 GroundGrid::Centre(int x, int z) const {
    return {x0_ + (static_cast<float>(x) + 0.5f) * kCell, z0_ + (static_cast<float>(z) + 0.5f) * kCell};
}

// The bounds are tested before the lookup, so callers may pass neighbours beyond the border.
bool GroundGrid::Open(int x, int z) const {
    return x >= 0 && z >= 0 && x < width_ && z < depth_ && cells_[static_cast<size_t>(Index(x, z))] != 0;
}

// Samples the line at least every quarter cell: a length of 3 gives 12 samples. Point a itself is
// not tested, b is. The fire vector must hold one entry per cell.
bool GroundGrid::Clear(const engine::Vector2& a, const engine::Vector2& b, const std::vector<float>& fire,
                       float hottest) const {
    const float length = engine::Vector2::Distance(a, b);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell * 0.25f))));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        int x = 0;
        int z = 0;
        if (!Cell(a + (b - a) * t, x, z) || !Open(x, z) ||
            fire[static_cast<size_t>(Index(x, z))] > hottest + 1e-3f) {
            return false;
        }
    }
    return true;
}

std::optional<engine::Vector2> GroundGrid::NextStep(const engine::Vector2& from, const engine::Vector2& to,
                                                    const std::vector<engine::Vector2>& threats) const {
    int sx = 0;
    int sz = 0;
    int gx = 0;
    int gz = 0;
    if (cells_.empty() || !Cell(from, sx, sz) || !Cell(to, gx, gz)) {
        return std::nullopt;
    }
    // Start and goal may sit on a cell the mesh's edge just misses: take the nearest open one.
    const auto nearestOpen = [this](int& x, int& z) {
        // Widens the square one cell at a time, so a hit at r = 2 means nothing within one cell
        // was open. Beyond 3 cells it gives up.
        for (int r = 0; r <= 3; ++r) {
            for (int dz = -r; dz <= r; ++dz) {
                for (int dx = -r; dx <= r; ++dx) {
                    if (Open(x + dx, z + dz)) {
                        x += dx;
                        z += dz;
                        return true;
                    }
                }
            }
        }
        return false;
    };
    if (!nearestOpen(sx, sz) || !nearestOpen(gx, gz)) {
        return std::nullopt;
    }
    const size_t count = cells_.size();
    std::vector<float> fire(count, 0.0f);
    const int reach = static_cast<int>(std::ceil(kFire / kCell));
    for (const engine::Vector2& threat : threats) {
        int tx = 0;
        int tz = 0;
        // The result is ignored on purpose: a threat outside the grid still heats the cells in its
        // reach, and the clamped loops keep the indices valid.
        Cell(threat, tx, tz);
        for (int z = std::max(0, tz - reach); z <= std::min(depth_ - 1, tz + reach); ++z) {
            for (int x = std::max(0, tx - reach); x <= std::min(width_ - 1, tx + reach); ++x) {
                const float d = engine::Vector2::Distance(Centre(x, z), threat);
                if (d < kFire) {
                    // Threats add up, so a cell covered by two costs more than a cell covered by
                    // one.
                    fire[static_cast<size_t>(Index(x, z))] += kFireCost * (kFire - d);
                }
            }
        }
    }
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> came(count, -1);
    using Entry = std::pair<float, int>; // estimate, cell: ties go to the lower cell, so it is repeatable
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int start = Index(sx, sz);
    const int goal = Index(gx, gz);
    const engine::Vector2 goalCentre = Centre(gx, gz);
    cost[static_cast<size_t>(start)] = 0.0f;
    // The straight distance never exceeds the real cost, since fire only makes steps dearer. That
    // is what allows the search to stop when the goal is first taken out.
    open.push({engine::Vector2::Distance(Centre(sx, sz), goalCentre), start});
    static constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                         {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    while (!open.empty()) {
        const auto [estimate, current] = open.top();
        open.pop();
        if (current == goal) {
            break;
        }
        const int cx = current % width_;
        const int cz = current / width_;
        const float here = cost[static_cast<size_t>(current)];
        // The queue cannot lower an entry, so a cheaper way pushes the cell again. The older entry
        // shows itself by a cost above the one now stored; the small slack absorbs rounding.
        if (estimate - engine::Vector2::Distance(Centre(cx, cz), goalCentre) > here + 1e-3f) {
            continue; // a stale entry
        }
        for (const auto& step : kSteps) {
            const int nx = cx + step[0];
            const int nz = cz + step[1];
            // Diagonals only where both sides are open, so the way never cuts a wall's corner.
            if (!Open(nx, nz) ||
                (step[0] != 0 && step[1] != 0 && (!Open(cx + step[0], cz) || !Open(cx, cz + step[1])))) {
                continue;
            }
            const int next = Index(nx, nz);
            const float length = (step[0] != 0 && step[1] != 0) ? 1.41421356f * kCell : kCell;
            // The fire of the cell entered scales the step. With its centre 7.5 units from one
            // threat, fire is 4 * (9.5 - 7.5) = 8, so a straight step costs 9 instead of 1.
            const float total = here + length * (1.0f + fire[static_cast<size_t>(next)]);
            // The start has cost 0 and every total is positive, so it never gets a predecessor and
            // the walk back ends there.
            if (total < cost[static_cast<size_t>(next)]) {
                cost[static_cast<size_t>(next)] = total;
                came[static_cast<size_t>(next)] = current;
                open.push({total + engine::Vector2::Distance(Centre(nx, nz), goalCentre), next});
            }
        }
    }
    if (came[static_cast<size_t>(goal)] < 0 && goal != start) {
        return std::nullopt;
    }
    std::vector<int> way;
    for (int cell = goal; cell != start; cell = came[static_cast<size_t>(cell)]) {
        way.push_back(cell);
    }
    std::reverse(way.begin(), way.end());
    // Start and goal fell on the same cell, so there is no cell to steer at in between.
    if (way.empty()) {
        return to;
    }
    // Cut straight across as far as the ground stays open and the fire no hotter than the way's.
    engine::Vector2 aim = Centre(way.front() % width_, way.front() / width_);
    // Starting from the fire at the start cell lets a commander already under fire cut across
    // ground that is no worse.
    float hottest = fire[static_cast<size_t>(start)];
    for (size_t i = 0; i < way.size() && i < static_cast<size_t>(kLookAhead); ++i) {
        hottest = std::max(hottest, fire[static_cast<size_t>(way[i])]);
        const engine::Vector2 point = Centre(way[i] % width_, way[i] / width_);
        if (!Clear(from, point, fire, hottest)) {
            break;
        }
        aim = point;
    }
    // The exact target is returned only when the whole way fits in the look-ahead; a longer way
    // always yields a cell centre.
    return way.size() <= static_cast<size_t>(kLookAhead) && Clear(from, to, fire, hottest) ? to : aim;
}

} // namespace looplegion::autoplay
