/*
 * Keeps a queue of sampled leader positions, oldest first, and moves a follower along it. Record
 * appends at the back and Advance consumes from the front, and both keep length_ in step, so
 * Length adds just two distances however long the queue is.
 */
#include "Assets/Game/Scripts/Humans/Player/Recruited/LeaderTrail.h"

#include <algorithm>

namespace Assets::Game::Scripts::Humans::Player::Recruited {

void LeaderTrail::Record(engine::Vector3 leader) {
    if (!points_.empty()) {
        const float step = engine::Vector3::Distance(points_.back(), leader);
        if (step < kSampleSpacing) {
            return;
        }
        length_ += step;
    }
    points_.push_back(leader);
    // Past the cap the oldest point goes, and the follower then heads straight for the next one.
    if (points_.size() > kMaxPoints) {
        PopFront();
    }
}

float LeaderTrail::Length(engine::Vector3 from, engine::Vector3 leader) const {
    if (points_.empty()) {
        return engine::Vector3::Distance(from, leader);
    }
    return engine::Vector3::Distance(from, points_.front()) + length_ +
           engine::Vector3::Distance(points_.back(), leader);
}

engine::Vector3 LeaderTrail::Advance(engine::Vector3 from, engine::Vector3 leader, float distance) {
    while (!points_.empty()) {
        const float leg = engine::Vector3::Distance(from, points_.front());
        // With points 2 and 5 units ahead on a line and a distance of 3, the first leg uses up 2,
        // and the remaining 1 is a third of the next leg, so the result lies at 3.
        if (leg > distance) {
            return engine::Vector3::Lerp(from, points_.front(), distance / leg);
        }
        distance -= leg;
        from = points_.front();
        PopFront();
    }
    const float leg = engine::Vector3::Distance(from, leader);
    return leg > distance ? engine::Vector3::Lerp(from, leader, distance / leg) : leader;
}

void LeaderTrail::Clear() {
    points_.clear();
    length_ = 0.0f;
}

void LeaderTrail::PopFront() {
    const engine::Vector3 first = points_.front();
    points_.pop_front();
    // Summed rounding never drifts below zero; an emptied trail starts again from nothing.
    length_ =
        points_.empty() ? 0.0f : std::max(length_ - engine::Vector3::Distance(first, points_.front()), 0.0f);
}

} // namespace Assets::Game::Scripts::Humans::Player::Recruited
