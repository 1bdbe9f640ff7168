#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Humans/Enemy/BaseArea/EnemyBaseAreaFightingController.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

#include "tests/game/CombatFixture.h"

namespace game_tests {

// A flat 80 × 80 ground with its navigation mesh, the Player, Opponent1 and None teams, and
// builders for characters, defenders and zones with posts.
class EnemyFixture : public CombatFixture {
protected:
    using Defender = Assets::Game::Scripts::Humans::Enemy::BaseArea::EnemyBaseAreaFightingController;
    using ZoneController = Assets::Game::Scripts::Zone::ZoneController;
    using CapturableZone = Assets::Game::Scripts::Capturable::CapturableZone;
    using EngagementItems = Assets::Game::Scripts::Zone::ZoneEngagementItems;

    struct Zone {
        CapturableZone* capturable = nullptr;
        ZoneController* controller = nullptr;
        EngagementItems* opponents = nullptr;
    };

    void SetUp() override;
    void TearDown() override;

    // A body with a capsule, a frozen body without gravity, Health, a navigation agent and a
    // "Model" child carrying the animator facade. Not yet started.
    engine::GameObject* MakeCharacter(const char* name, engine::Vector3 position, int layer);
    // An opponent of the enemy (player layer); a commander carries TeamCommander.
    engine::GameObject* MakeOpponent(const char* name, engine::Vector3 position, bool commander = false);
    // A base defender sensing the player layer within 6 units, with a hidden flag to carry.
    engine::GameObject* MakeDefender(const char* name, engine::Vector3 position,
                                     engine::Transform* parent = nullptr);
    // An inactive defender template for the bases to copy.
    engine::GameObject* MakeDefenderTemplate();
    // An Opponent1 zone whose opponent side holds `posts` defenders on a circle of radius 2.
    // Runs a frame.
    Zone MakeZone(const char* name, engine::Vector3 position, int posts, CapturableItemType basetype);

    static void Advance(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static Defender* DefenderOf(const engine::GameObject* soldier);

    Assets::Game::Scripts::Managers::TeamsManager* teams = nullptr;

private:
    engine::Material* NewMaterial();

    std::unique_ptr<engine::AnimatorController> animatorController_;
    std::vector<std::unique_ptr<engine::Material>> materials_;
};

} // namespace game_tests
