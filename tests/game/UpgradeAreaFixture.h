#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpenedState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaOpeningState.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"
#include "Assets/Game/Scripts/TriggerAreas/UpgradeAreaTrigger.h"
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

#include "tests/game/EconomyFixture.h"

namespace game_tests {

// The economy level plus an upgrade panel (hidden, under a HUD canvas) with its manager, and an
// upgrade area whose volume (radius kAreaRadius) is centred kAreaDistance ahead of the commander,
// who now has a body collider on the player layer. Upgrade tables: soldiers cost 0 at every level
// up to 20, capacity 10 → 15 for 100 (then the last level), speed 5 → 8 for 0 (then the last).
class UpgradeAreaFixture : public EconomyFixture {
protected:
    using Canvas = Assets::Game::Scripts::UI::UpgradeAreaCanvas;
    using OnHold = Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaOnHoldState;
    using Opening = Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaOpeningState;
    using Opened = Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaOpenedState;
    using References = Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaReferences;
    using Trigger = Assets::Game::Scripts::TriggerAreas::UpgradeAreaTrigger;

    static constexpr float kAreaDistance = 10.0f;
    static constexpr float kAreaRadius = 3.0f;
    static constexpr const char* kPopupName = "NotEnoughCashPopup";

    void SetUp() override;

    void MakeUpgradeLevel();
    // Teams Player and Opponent1 to Opponent3 without tiles; only the player and Opponent1 active.
    void MakeTeams();
    // Pop-ups spawned next to the panel.
    int Popups() const;
    bool PanelOpen() const { return upgradeManager->IsUpgradeMenuOpen(); }
    void OpenPanel();

    engine::GameObject* hud = nullptr;
    engine::GameObject* popupTemplate = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    Canvas* panel = nullptr;
    StateManager* machine = nullptr;
    References* references = nullptr;
    OnHold* onHold = nullptr;
    Opening* opening = nullptr;
    Opened* opened = nullptr;
    Trigger* trigger = nullptr;
    engine::Collider* commanderBody = nullptr;
    Assets::Game::Scripts::Managers::TeamsManager* teams = nullptr;

private:
    void MakePanel();
    void MakeArea();
};

} // namespace game_tests
