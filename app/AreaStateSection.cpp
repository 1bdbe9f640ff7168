/*
 * Builds two JSON sections of the state dump from the live scene, registered as functions rather
 * than as ready values. Areas walks the state machines and stores one entry under the name
 * AreaName gives each. Hud reads the interface texts and leaves out the keys of a screen that has
 * no instance.
 */
#include "app/AreaStateSection.h"

#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistry.h"
#include "engine/debug/StateDump.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"

namespace looplegion {

namespace {

using Json = nlohmann::json;
using namespace Assets::Game::Scripts;

// A rebuild pad is named after its zone ("Outpost1/RebuildArea"); other areas by their own name.
std::string AreaName(const engine::GameObject& area) {
    const engine::Transform* parent = area.transform()->parent();
    // The zone's name keeps pads with equal names apart in Areas: two objects called RebuildArea
    // under Outpost1 and Outpost2 get two keys.
    if (area.GetComponent<States::RebuildArea::RebuildAreaReferences>() != nullptr && parent != nullptr) {
        return parent->gameObject()->name() + "/" + area.name();
    }
    return area.name();
}

std::string StateName(const StateBase* state) {
    if (state == nullptr) {
        return "";
    }
    // The dereferenced pointer yields the concrete state's type rather than StateBase, which
    // relies on StateBase having a virtual function. An unregistered type gives an empty name,
    // just as no state does.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(*state)));
    return type != nullptr ? type->name() : "";
}

Json Areas() {
    Json out = Json::object();
    // Rebuild pads wait switched off until their zone falls: those of the level being played count.
    for (const StateManager* machine : engine::FindObjectsOfType<StateManager>(true)) {
        const engine::GameObject& object = *machine->gameObject();
        const engine::Transform* parent = object.transform()->parent();
        // Tests the parent, not the object itself: a switched-off pad under an active zone is kept
        // with active false, while one under a switched-off level is dropped. An object without a
        // parent is kept.
        if (parent != nullptr && !parent->gameObject()->activeInHierarchy()) {
            continue;
        }
        Json entry = {{"state", StateName(machine->CurrentState())}, {"active", object.activeInHierarchy()}};
        if (const auto* recruit = object.GetComponent<States::RecruitArea::RecruitAreaReferences>()) {
            entry["price"] = recruit->CurrentPrice;
            entry["startPrice"] = recruit->StartPrice;
            entry["paid"] = recruit->PaidAmount;
            // A missing label or bar is reported as an empty text or a fill of 0.
            entry["priceText"] = recruit->TextPrice ? recruit->TextPrice->text() : "";
            entry["fill"] = recruit->LoadingBar ? recruit->LoadingBar->fillAmount() : 0.0f;
        }
        // Writes the same three keys as the recruit block, so on an object with both components
        // the rebuild values would win.
        if (const auto* rebuild = object.GetComponent<States::RebuildArea::RebuildAreaReferences>()) {
            entry["price"] = rebuild->CurrentPrice;
            entry["startPrice"] = rebuild->StartPrice;
            entry["paid"] = rebuild->PaidAmount;
        }
        // Areas that end up with the same name share one key, and the last one visited remains.
        out[AreaName(object)] = std::move(entry);
    }
    return out;
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

Json Hud() {
    Json out = Json::object();
    if (GamePlayUI* hud = GamePlayUI::Instance()) {
        out["money"] = TextOf(hud->MoneyText);
        // Without the transform or a text below it, the key is still written, as an empty string.
        const engine::Text* level =
            hud->LevelTransform ? hud->LevelTransform->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        out["level"] = level != nullptr ? level->text() : "";
    }
    if (UI::PlayerCanvas* canvas = UI::PlayerCanvas::Instance.get()) {
        out["capacity"] = TextOf(canvas->_capacityText);
        // Tells whether the label is visible in the hierarchy, not what it says.
        out["full"] = canvas->_fullText && canvas->_fullText->gameObject()->activeInHierarchy();
    }
    return out;
}

} // namespace

void AddAreaStateSections() {
    engine::StateDump::Add("areas", Areas);
    engine::StateDump::Add("hud", Hud);
}

} // namespace looplegion
