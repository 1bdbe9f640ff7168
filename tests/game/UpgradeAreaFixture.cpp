/*
 * Builds in code the level that the upgrade area and upgrade panel tests run against. SetUp only
 * registers types; a test then calls MakeUpgradeLevel, which extends the economy level, builds the
 * hidden panel with its manager, then the area with its state machine, and steps one frame. What
 * is built is kept in the fixture's pointers, which stay null until then, so Popups and OpenPanel
 * need MakeUpgradeLevel to have run. MakeTeams is separate and called just by tests that look at
 * opponents.
 */
#include "tests/game/UpgradeAreaFixture.h"

#include <memory>

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "Assets/Game/Scripts/Managers/LayerTagManager.h"
#include "Assets/Game/Scripts/UpgradeAreaRegistration.h"

namespace game_tests {

namespace {

using Assets::Game::Scripts::Managers::LayerTagManager;
using Assets::Game::Scripts::Managers::Team;
using Assets::Game::Scripts::Managers::TeamsManager;

// The RectTransform replaces the default transform before the parent is set, so the link is made
// on the transform the object keeps. A null parent leaves the element at the root of the scene.
engine::GameObject* MakeElement(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->ReplaceTransform(std::make_unique<engine::RectTransform>());
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent) {
    return MakeElement(name, parent)->AddComponent<engine::Text>();
}

// The Image is added before the Button so that the button has a graphic on its own object.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = MakeElement(name, parent);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

} // namespace

void UpgradeAreaFixture::SetUp() {
    EconomyFixture::SetUp();
    RegisterUpgradeAreaTypes();
}

// MakeEconomy has to come first, because the commander and the three upgrade tables are used right
// after it.
void UpgradeAreaFixture::MakeUpgradeLevel() {
    MakeEconomy();
    commander->gameObject()->SetLayer(LayerTagManager::Instance().PlayerLayerIndex());
    commanderBody = commander->gameObject()->AddComponent<engine::SphereCollider>();

    // Rows are appended below, so the table is emptied first; otherwise level 0 would not be the
    // first row.
    squadSize->Levels.clear();
    // Row n raises the squad from n to n + 1 for nothing, so level 2 reads "Increase from 2 to"
    // with 3 as the next value.
    for (int level = 0; level <= 20; ++level) {
        squadSize->Levels.push_back({static_cast<float>(level), static_cast<float>(level + 1), 0.0f});
    }
    // Each row holds the current value, the next value and the price. The second row is the last
    // level, where the panel shows MAX instead of its price.
    carry->Levels = {{10.0f, 15.0f, 100.0f}, {15.0f, 15.0f, 0.0f}};
    speed->Levels = {{5.0f, 8.0f, 0.0f}, {8.0f, 8.0f, 0.0f}};

    MakePanel();
    MakeArea();
    // One frame passes so that the first update of the new components is over before a test starts
    // checking.
    Frames(1);
}

// The menu is switched off before the panel component is added, and every text, button and sprite
// is assigned while it is still hidden, so nothing is missing when it is first shown.
void UpgradeAreaFixture::MakePanel() {
    hud = MakeElement("UpgradeHUD", nullptr);
    hud->AddComponent<engine::Canvas>();
    // The template sits at the root and not under the HUD, so Popups does not count it.
    popupTemplate = MakeElement(kPopupName, nullptr);
    popupTemplate->SetActive(false);

    engine::GameObject* menu = MakeElement("UpgradePanel", hud->transform());
    menu->SetActive(false);
    engine::Transform* root = menu->transform();
    panel = menu->AddComponent<Canvas>();
    panel->NotEnoughMoneyFeedback = popupTemplate;
    // Both backgrounds have the same shape and differ in tint; tests tell them apart by the names
    // BuyBG and PassiveUIBG.
    panel->BuyBG = engine::Sprite::Of(engine::SpriteShape::RoundedRect, 40.0f);
    panel->BuyBG.tint = engine::Color{0.3f, 0.76f, 0.36f, 1.0f};
    panel->PassiveUIBG = engine::Sprite::Of(engine::SpriteShape::RoundedRect, 40.0f);
    panel->PassiveUIBG.tint = engine::Color{0.67f, 0.7f, 0.75f, 1.0f};
    panel->BuySoldierDescriptionText = MakeText("SoldierDescription", root);
    panel->BuySoldierLevelText = MakeText("SoldierLevel", root);
    panel->BuySoldierUpText = MakeText("SoldierUp", root);
    panel->SoldierBuyButton = MakeButton("SoldierBuy", root);
    panel->SoldierBuyMoneyText = MakeText("SoldierPrice", root);
    panel->CarryCapacityDescriptionText = MakeText("CapacityDescription", root);
    panel->CarryCapacityLevelText = MakeText("CapacityLevel", root);
    panel->CarryCapacityUpText = MakeText("CapacityUp", root);
    panel->CarryCapacityBuyButton = MakeButton("CapacityBuy", root);
    panel->CarryCapacityBuyMoneyText = MakeText("CapacityPrice", root);
    panel->PlayerSpeedDescriptionText = MakeText("SpeedDescription", root);
    panel->PlayerSpeedLevelText = MakeText("SpeedLevel", root);
    panel->PlayerSpeedUpText = MakeText("SpeedUp", root);
    panel->PlayerSpeedBuyButton = MakeButton("SpeedBuy", root);
    panel->PlayerSpeedBuyMoneyText = MakeText("SpeedPrice", root);

    // The manager lives on an object of its own, so it stays active while the menu it toggles is
    // hidden.
    upgradeManager = engine::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
    upgradeManager->UpgradeMenu = menu;
}

// Puts the volume, the three states, their machine and the trigger on one object, and lets the
// states share one references component, through which tests read the progress and the bar.
void UpgradeAreaFixture::MakeArea() {
    engine::GameObject* area = engine::GameObject::Create("UpgradeArea");
    area->transform()->SetPosition({0.0f, 0.0f, kAreaDistance});
    auto* volume = area->AddComponent<engine::SphereCollider>();
    // As a trigger the volume reports overlaps without blocking, so the commander can run through
    // it.
    volume->isTrigger = true;
    volume->radius = kAreaRadius;
    machine = area->AddComponent<StateManager>();
    references = area->AddComponent<References>();
    references->LoadingBar = MakeElement("LoadingBar", nullptr)->AddComponent<engine::Image>();
    onHold = area->AddComponent<OnHold>();
    opening = area->AddComponent<Opening>();
    opened = area->AddComponent<Opened>();
    onHold->UpgradeAreaReferences = references;
    opening->UpgradeAreaReferences = references;
    opened->UpgradeAreaReferences = references;
    // The links allow waiting to opening, opening back to waiting or on to opened, and opened back
    // to waiting. The panel is therefore never reached from waiting directly.
    onHold->NextStates = {opening};
    opening->NextStates = {onHold, opened};
    opened->NextStates = {onHold};
    machine->MyStates = {{1, onHold}, {2, opening}, {3, opened}};
    trigger = area->AddComponent<Trigger>();
    trigger->_upgradeAreaOnHoldState = onHold;
    trigger->_upgradeAreaOpeningState = opening;
    trigger->StateManager = machine;
}

void UpgradeAreaFixture::MakeTeams() {
    teams = engine::GameObject::Create("Teams")->AddComponent<TeamsManager>();
    for (TeamType type : {TeamType::Player, TeamType::Opponent1, TeamType::Opponent2, TeamType::Opponent3}) {
        Team team;
        team.TeamInfo.TeamName = type;
        // Opponent2 and Opponent3 start inactive, so a test can see when closing the panel
        // activates them.
        team.IsActive = type == TeamType::Player || type == TeamType::Opponent1;
        teams->TeamsList.push_back(team);
    }
    Frames(1);
}

// Counts direct children of the HUD by name prefix, so a copy with something appended to its name
// still counts. The panel is a child too but does not match.
int UpgradeAreaFixture::Popups() const {
    int count = 0;
    for (int i = 0; i < hud->transform()->childCount(); ++i) {
        count += hud->transform()->GetChild(i)->gameObject()->name().starts_with(kPopupName) ? 1 : 0;
    }
    return count;
}

// Opens the panel through the manager, without the area. The extra frame lets per-frame work run;
// a test of what happens at once must call ToggleUpgradeMenu itself.
void UpgradeAreaFixture::OpenPanel() {
    upgradeManager->ToggleUpgradeMenu(true);
    Frames(1);
}

} // namespace game_tests
