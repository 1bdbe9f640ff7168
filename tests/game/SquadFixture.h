#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Humans/Player/Commander/PlayerCommanderController.h"
#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Humans/Player/Recruited/PlayerRecruitedController.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

#include "tests/game/CombatFixture.h"

namespace game_tests {

// A level with a camera rig, a scripted joystick, the speed and squad-size upgrades, a soldier
// pool and a commander at the origin whose soldiers are parented under `followers`.
class SquadFixture : public CombatFixture {
protected:
    using Commander = Assets::Game::Scripts::Humans::Player::Commander::PlayerCommanderController;
    using Soldier = Assets::Game::Scripts::Humans::Player::Recruited::PlayerRecruitedController;
    using Squad = Assets::Game::Scripts::Humans::Player::GroupControllerPlayer;

    void SetUp() override;
    void TearDown() override;

    // Builds the level, the camera rig turned `rigYaw` degrees and `savedSoldiers` bought, and runs
    // one frame so that every Start is done.
    void MakeLevel(float rigYaw = 0.0f, engine::Vector3 followersPosition = {}, int savedSoldiers = 0);
    // A soldier made outside the pool, at a world position, not in any squad.
    Soldier* MakeSoldier(engine::Vector3 position);
    // The soldier on squad member `index`.
    Soldier* Member(std::size_t index) const;
    static void Steer(float horizontal, float vertical);
    static bool Running(const engine::GameObject& character);
    static float MoveSpeed(const engine::GameObject& character);

    engine::GameObject* followers = nullptr;
    Assets::Game::Scripts::Upgrade::PlayerMoveSpeedUpgrade* speed = nullptr;
    Assets::Game::Scripts::Upgrade::PlayerSoldierBuyUpgrade* squadSize = nullptr;
    Commander* commander = nullptr;
    Squad* squad = nullptr;

private:
    // A character body: no gravity, with a model child that carries the animator facade.
    engine::GameObject* MakeBody(const char* name, engine::Vector3 position);

    std::unique_ptr<engine::AnimatorController> animatorController_;
};

} // namespace game_tests
