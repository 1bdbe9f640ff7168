#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Humans::Player {

// Diagnostics only: names its soldier in the log when it touches a body on the man-point layer.
class RecruitedManCollision : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace Assets::Game::Scripts::Humans::Player
