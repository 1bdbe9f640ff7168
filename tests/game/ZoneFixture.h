#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Capturable/ICapturableZone.h"
#include "Assets/Game/Scripts/Zone/IZoneMedalSpawner.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"

#include "tests/game/GameFixture.h"

namespace game_tests {

// Stands in for the capturable zone: keeps the owner and flag, records every call.
class FakeZone : public engine::Behaviour, public Assets::Game::Scripts::Capturable::ICapturableZone {
public:
    CapturableItemType Basetype = CapturableItemType::Small;
    TeamType Owner = TeamType::Opponent1;
    bool CanCapturable = true;
    bool onMapTile = true;
    std::vector<TeamType> capturedWith;
    int capturedWithoutTeam = 0;
    int soldiersKilled = 0;
    std::vector<TeamType> tileColors;
    std::vector<bool> outpostLines; // calledFromDestroyed of each repaint

    void Captured() override { ++capturedWithoutTeam; }
    void Captured(TeamType team) override { capturedWith.push_back(team); }
    void SetOwner(const Assets::Game::Scripts::Managers::TeamInfo&) override {}
    void SetOwner(TeamType team) override { Owner = team; }
    bool GetCanCapturable() override { return CanCapturable; }
    TeamType GetOwner() override { return Owner; }
    engine::GameObject* GetSceneObject() override { return gameObject(); }
    void SetCanCapturable(bool canCapturable) override { CanCapturable = canCapturable; }
    CapturableItemType GetBasetype() override { return Basetype; }
    bool HasMapTile() override { return onMapTile; }
    void SetMapTileColorMaterial(TeamType team) override { tileColors.push_back(team); }
    void DecraseActiveSoldiersHealth() override { ++soldiersKilled; }
    void DrawLinesToOutposts(bool calledFromDestroyed) override {
        outpostLines.push_back(calledFromDestroyed);
    }

    bool Untouched() const {
        return capturedWith.empty() && capturedWithoutTeam == 0 && soldiersKilled == 0 && tileColors.empty();
    }
};

class FakeMedals : public engine::Behaviour, public Assets::Game::Scripts::Zone::IZoneMedalSpawner {
public:
    struct Drop {
        MedalType medalType;
        std::int32_t value;
    };
    std::vector<Drop> drops;

    void SpawnMedals(MedalType medalType, std::int32_t value) override {
        drops.push_back({medalType, value});
    }
};

// Builds zones the way a level lays them out: the shapes, the rebuild area and both owner sides
// as children, each side with an engagement set holding one soldier.
class ZoneFixture : public GameFixture {
protected:
    using ZoneController = Assets::Game::Scripts::Zone::ZoneController;

    struct ZoneParts {
        ZoneController* controller = nullptr;
        FakeZone* zone = nullptr;
        FakeMedals* medals = nullptr; // null when made without a spawner
    };

    void SetUp() override;

    // Starts owned by the opponent (its side switched on). Runs a frame so every Start is done.
    ZoneParts MakeZone(engine::Vector3 position, bool withMedals = true);
    static engine::GameObject* Child(const engine::Component* component, const char* path);

    std::unique_ptr<engine::Material> grey;
    std::unique_ptr<engine::Material> blue;
};

} // namespace game_tests
