/*
 * Describes the upgrade menu and the upgrade areas as one JSON object. UpgradePanel asks the
 * manager whether the menu is open, Rows reads one canvas row by row through Row, and Areas lists
 * the areas found in the scene with their state and progress. Parts that are not there become
 * null, so they can be told apart from an empty text or a false flag. AddUpgradePanelSection
 * registers the builder, which reads the values when it is called.
 */
#include "app/UpgradePanelSection.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/debug/StateDump.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/UpgradeArea/UpgradeAreaReferences.h"
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using Assets::Game::Scripts::States::UpgradeArea::UpgradeAreaReferences;
using Assets::Game::Scripts::UI::UpgradeAreaCanvas;

Json TextOf(const engine::Ref<engine::Text>& text) {
    return text ? Json(text->text()) : Json(nullptr);
}

// Background and interactable both come from the button, so without one they are null together,
// while each text is checked on its own. The panel is passed along because it supplies the name of
// the button's background.
Json Row(const UpgradeAreaCanvas& panel, const engine::Ref<engine::Text>& level,
         const engine::Ref<engine::Text>& price, const engine::Ref<engine::Button>& button) {
    Json background = nullptr;
    Json interactable = nullptr;
    if (button) {
        background = panel.BackgroundName(*button);
        interactable = button->interactable();
    }
    return {{"level", TextOf(level)},
            {"price", TextOf(price)},
            {"background", background},
            {"interactable", interactable}};
}

Json Rows() {
    const auto panels = engine::FindObjectsOfType<UpgradeAreaCanvas>(true);
    // Without a canvas the rows are null as a whole, not three rows of nulls. With several, only
    // the first one found is reported.
    if (panels.empty()) {
        return nullptr;
    }
    const UpgradeAreaCanvas& panel = *panels.front();
    return {
        {"soldier", Row(panel, panel.BuySoldierLevelText, panel.SoldierBuyMoneyText, panel.SoldierBuyButton)},
        {"capacity", Row(panel, panel.CarryCapacityLevelText, panel.CarryCapacityBuyMoneyText,
                         panel.CarryCapacityBuyButton)},
        {"speed",
         Row(panel, panel.PlayerSpeedLevelText, panel.PlayerSpeedBuyMoneyText, panel.PlayerSpeedBuyButton)}};
}

// Keyed by object name; a repeated name gets a counter so that no area hides another.
Json Areas() {
    Json out = Json::object();
    for (const UpgradeAreaReferences* area : engine::FindObjectsOfType<UpgradeAreaReferences>()) {
        const auto* machine = area->gameObject()->GetComponent<StateManager>();
        // An area without a StateManager and one whose machine has no current state both end up as
        // null.
        const StateBase* state = machine != nullptr ? machine->CurrentState() : nullptr;
        const std::string base = area->gameObject()->name();
        std::string key = base;
        // The suffix is built on the plain name each time, so a third "Area" becomes "Area (3)"
        // and not "Area (2) (3)".
        for (int repeat = 2; out.contains(key); ++repeat) {
            key = base + " (" + std::to_string(repeat) + ")";
        }
        // Progress is the area's own value and fill is what the bar shows; side by side, a
        // difference between them can be seen.
        out[key] = {{"state", state != nullptr ? Json(state->typeName()) : Json(nullptr)},
                    {"progress", area->CurrentValue},
                    {"fill", area->LoadingBar ? Json(area->LoadingBar->fillAmount()) : Json(nullptr)}};
    }
    return out;
}

Json UpgradePanel() {
    UpgradeManager* manager = UpgradeManager::Instance.get();
    Json open = nullptr;
    // The manager is asked only once its menu is set; otherwise "open" stays null instead of
    // false.
    if (manager != nullptr && manager->UpgradeMenu) {
        open = manager->IsUpgradeMenuOpen();
    }
    return {{"open", open}, {"rows", Rows()}, {"areas", Areas()}};
}

} // namespace

void AddUpgradePanelSection() {
    engine::StateDump::Add("upgradePanel", UpgradePanel);
}

} // namespace looplegion
