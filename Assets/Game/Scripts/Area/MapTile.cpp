/*
 * Keeps a tile's recorded owner and its look in step by passing the team's materials on to the
 * floor decorator, the trees and each zone's controller. Awake collects the zones and trees, so it
 * has to run before a paint reaches them. The two SetFirstOwner overloads record the owner and
 * repaint; SetOwner and OnItemCaptured change the record alone, so a caller that wants new colours
 * must ask for them separately.
 */
#include "Assets/Game/Scripts/Area/MapTile.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"

#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"

namespace Assets::Game::Scripts::Area {

void MapTile::SetFirstOwner(const Managers::Team& team) {
    const Managers::TeamInfo& info = team.TeamInfo;
    Owner = info.TeamName;
    CapturableItemsFunction(team);
    // The collider's object is the reverse of the team's state: on for an inactive team, off for
    // an active one.
    _mapTileCollider->gameObject()->SetActive(!team.IsActive);
    PaintTrees(team.IsActive ? info.TreeBranchesColorMaterial.get() : info.LockedMaterial.get());
    SetColorMaterial(team.IsActive ? info.FloorColorMaterial.get() : info.LockedMaterial.get());
    if (LockedUI) {
        LockedUI->SetActive(!team.IsActive);
    }
}

// Zones and floor take the team's own colours here even if it is inactive; IsActive decides the
// tree material alone.
void MapTile::SetFirstOwner(const Managers::Team& team, bool /*isCallingFromStart*/) {
    const Managers::TeamInfo& info = team.TeamInfo;
    Owner = info.TeamName;
    for (const engine::Ref<Capturable::ICapturableZone>& zone : CapturableItems) {
        zone->SetOwner(info);
        Zone::ZoneController& controller = ControllerOf(*zone);
        PaintOwnedZone(controller, info);
        // The captured main base itself stays a wreck.
        if (zone->GetBasetype() == CapturableItemType::Main) {
            continue;
        }
        controller.ChangeZone(ZoneType::Normal);
        // Reached after the Main check, so a main base keeps its opponent soldiers as well as its
        // zone type.
        Zone::ZoneEngagementItems& opponents =
            *controller.ZoneEngagementItemsController->OpponentEngagementItems;
        for (const engine::Ref<engine::GameObject>& soldier : opponents.EngagementItems) {
            // Entries can be empty, and those are skipped. The list itself is not shortened here.
            if (soldier) {
                engine::Object::Destroy(soldier.get());
            }
        }
    }
    PaintTrees(team.IsActive ? info.TreeBranchesColorMaterial.get() : info.LockedMaterial.get());
    SetColorMaterial(info.FloorColorMaterial.get());
}

// Sets the owner on each zone in both cases, but the locked branch neither activates owner items
// nor paints characters; it greys the line, the inside and the base items.
void MapTile::CapturableItemsFunction(const Managers::Team& team) {
    const Managers::TeamInfo& info = team.TeamInfo;
    for (const engine::Ref<Capturable::ICapturableZone>& zone : CapturableItems) {
        zone->SetOwner(info);
        Zone::ZoneController& controller = ControllerOf(*zone);
        if (team.IsActive) {
            controller.ChangeZone(ZoneType::Normal);
            PaintOwnedZone(controller, info);
        } else {
            controller.ChangeZone(ZoneType::Locked);
            controller.SetDottedLineMaterial(info.LockedMaterial.get());
            controller.SetInsideMaterial(info.LockedMaterial.get());
            controller.SetBaseItemsMaterials(info.LockedMaterial.get(), true);
        }
    }
}

// Throws with the zone's name when the component is absent, so callers can use the returned
// reference without a null check.
Zone::ZoneController& MapTile::ControllerOf(Capturable::ICapturableZone& zone) {
    auto* controller = zone.GetSceneObject()->GetComponent<Zone::ZoneController>();
    if (controller == nullptr) {
        throw engine::MissingReferenceError("zone " + zone.GetSceneObject()->name() +
                                            " has no ZoneController");
    }
    return *controller;
}

// Shared by the full paint and the hand-over, so a colour added here shows up in both.
void MapTile::PaintOwnedZone(Zone::ZoneController& zone, const Managers::TeamInfo& info) {
    zone.SetDottedLineMaterial(info.DottedFloorColorMaterial.get());
    zone.SetInsideMaterial(info.InsideFloorColorMaterial.get());
    zone.ActivateOwnerItems(info.TeamName);
    zone.SetBaseItemsMaterials(info.BaseItemMaterial.get(), false);
    zone.SetBaseCharactersMaterials(info.CharacterMaterial.get());
}

void MapTile::PaintTrees(engine::Material* material) {
    for (const engine::Ref<Area::TreeScripts>& tree : TreeScripts) {
        tree->ChangeMaterial(material);
    }
}

void MapTile::SetColorMaterial(engine::Material* material) {
    Decorator->SetColorMaterial(material);
}

// Looks the team up through the TeamsManager instance, which must exist by then, and paints the
// floor alone; Owner stays as it was.
void MapTile::SetColorMaterial(TeamType team) {
    SetColorMaterial(Managers::TeamsManager::Instance->GetTeamInfoByName(team).FloorColorMaterial.get());
}

void MapTile::SetOwner(TeamType team) {
    Owner = team;
}

void MapTile::OnItemCaptured(Capturable::ICapturable& capturedItem) {
    Owner = capturedItem.GetOwner();
}

// Clearing first means that entries configured beforehand are replaced by what is found below the
// tile, not added to.
void MapTile::Awake() {
    CapturableItems.clear();
    for (Capturable::ICapturableZone* zone : GetComponentsInChildren<Capturable::ICapturableZone>()) {
        CapturableItems.emplace_back(zone);
    }
    TreeScripts.clear();
    for (Area::TreeScripts* tree : GetComponentsInChildren<Area::TreeScripts>()) {
        TreeScripts.emplace_back(tree);
    }
    // The teams manager may paint this tile before the tile's own Start.
    FetchDecorator();
}

void MapTile::Start() {
    m_Renderer = GetComponent<engine::MeshRenderer>();
    // Repeats the lookup from Awake, so a decorator added to this object in between is picked up.
    FetchDecorator();
}

void MapTile::FetchDecorator() {
    if (auto* own = GetComponent<MapTileDecorator>()) {
        Decorator = own;
    }
}

} // namespace Assets::Game::Scripts::Area
