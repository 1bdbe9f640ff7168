#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"

namespace Assets::Game::Scripts::Humans::Player {

// Draws the squad as the chain it is: a rope on the ground from the commander through every
// soldier in chain order, in the player's colour, so the player can aim the chain at itself. Sits
// on a child of the commander's object, whose squad it draws.
class SquadChainLine : public engine::Behaviour {
public:
    static constexpr float kHeight = 0.12f; // above the ground, under the characters' feet

    engine::Ref<engine::LineRenderer> line;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<GroupControllerPlayer> _squad;
};

} // namespace Assets::Game::Scripts::Humans::Player
