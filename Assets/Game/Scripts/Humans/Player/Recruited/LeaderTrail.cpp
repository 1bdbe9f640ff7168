#include "Assets/Game/Scripts/Humans/Player/Recruited/LeaderTrail.h"

namespace Assets::Game::Scripts::Humans::Player::Recruited {

void LeaderTrail::Record(engine::Vector3 leader) {
    if (!points_.empty() && engine::Vector3::Distance(points_.back(), leader) < kSampleSpacing) {
        return;
    }
    points_.push_back(leader);
    if (points_.size() > kMaxPoints) {
        points_.pop_front();
    }
}

float LeaderTrail::Length(engine::Vector3 from, engine::Vector3 leader) const {
    float length = 0.0f;
    for (const engine::Vector3& point : points_) {
        length += engine::Vector3::Distance(from, point);
        from = point;
    }
    return length + engine::Vector3::Distance(from, leader);
}

engine::Vector3 LeaderTrail::Advance(engine::Vector3 from, engine::Vector3 leader, float distance) {
    while (!points_.empty()) {
        const float leg = engine::Vector3::Distance(from, points_.front());
        if (leg > distance) {
            return engine::Vector3::Lerp(from, points_.front(), distance / leg);
        }
        distance -= leg;
        from = points_.front();
        points_.pop_front();
    }
    const float leg = engine::Vector3::Distance(from, leader);
    return leg > distance ? engine::Vector3::Lerp(from, leader, distance / leg) : leader;
}

} // namespace Assets::Game::Scripts::Humans::Player::Recruited
