#pragma once

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/TeamType.h"

namespace Assets::Game::Scripts::Humans {

// Marks a squad's leader and names the team it captures for.
class TeamCommander : public engine::Behaviour {
public:
    TeamType _team = TeamType::None;

    TeamType GetTeam() const { return _team; }
};

} // namespace Assets::Game::Scripts::Humans
