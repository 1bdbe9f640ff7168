#pragma once

#include <cstddef>
#include <deque>

#include "engine/core/Vector3.h"

namespace Assets::Game::Scripts::Humans::Player::Recruited {

// The ground a soldier's leader has walked since the soldier last stood on it. A soldier that
// closes up along it, rather than straight at the leader, keeps to the commander's own line, so
// a loop he runs stays a loop and the chain's tail is where he left it.
class LeaderTrail {
public:
    static constexpr float kSampleSpacing = 0.3f;  // units between recorded points
    static constexpr std::size_t kMaxPoints = 512; // far beyond any lag a soldier reaches

    // Records the leader's position when it has moved far enough from the last point.
    void Record(engine::Vector3 leader);
    // Length of the path from `from` over the recorded points to `leader`.
    float Length(engine::Vector3 from, engine::Vector3 leader) const;
    // The point `distance` along that path; points left behind are forgotten.
    engine::Vector3 Advance(engine::Vector3 from, engine::Vector3 leader, float distance);
    void Clear();
    std::size_t size() const { return points_.size(); }

private:
    void PopFront();

    std::deque<engine::Vector3> points_;
    float length_ = 0.0f; // from the first recorded point to the last, kept as points come and go
};

} // namespace Assets::Game::Scripts::Humans::Player::Recruited
