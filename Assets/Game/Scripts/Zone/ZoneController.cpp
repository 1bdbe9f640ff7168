/*
 * Switches a zone between its three shapes, paints its floor and its owner's items, and times the
 * opening of the rebuild area. ChangeZone drives the shapes, the medals, the outpost lines and one
 * pending timer, which closing, reopening and destruction all kill. Painting the standing items
 * and moving the flag go through the engagement set that is switched on at the moment of the call.
 */
#include "Assets/Game/Scripts/Zone/ZoneController.h"

#include "engine/core/Errors.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"
#include "Assets/Game/Scripts/Zone/IZoneSoldierColors.h"

namespace Assets::Game::Scripts::Zone {

void ZoneController::Awake() {
    _collider = GetComponent<engine::Collider>();
    _capturableZone = GetComponent<Capturable::ICapturableZone>();
    _starMedalController = GetComponent<IZoneMedalSpawner>();
}

void ZoneController::Start() {
    if (RebuildAreaReferences) {
        RebuildAreaReferences->SetBasePrice(static_cast<float>(ReconstructMoneyAmount));
        RebuildAreaReferences->SetStartPrice(ReconstructMoneyAmount);
    }
}

void ZoneController::OnDestroy() {
    _rebuildAreaOpening.Kill();
}

void ZoneController::ChangeZone(ZoneType type) {
    _currentZoneType = type;
    switch (type) {
    case ZoneType::Destroyed:
        ShowShape(false, false, true);
        TagsAppear(RewardMedalCount);
        // Only a rebuildable zone starts the timer; for another one the destroyed shape stays up
        // until the next change.
        if (RebuildableArea) {
            OpenRebuildArea(kRebuildAreaDelay);
        }
        _capturableZone->DrawLinesToOutposts(true);
        break;
    case ZoneType::Locked:
        ShowShape(false, true, false);
        CloseRebuildArea();
        break;
    case ZoneType::Normal:
        ShowShape(true, false, false);
        CloseRebuildArea();
        _capturableZone->DrawLinesToOutposts(false);
        break;
    }
}

void ZoneController::ShowShape(bool normal, bool locked, bool destroyed) {
    ZoneNormalTransform->SetActive(normal);
    ZoneLockedTransform->SetActive(locked);
    ZoneDestroyedTransform->SetActive(destroyed);
}

void ZoneController::ActivateOwnerItems(TeamType teamName) {
    const bool player = teamName == TeamType::Player;
    // Off before on, so that both sets are never shown together.
    (player ? OpponentNormalZone : PlayerNormalZone)->SetActive(false);
    (player ? PlayerNormalZone : OpponentNormalZone)->SetActive(true);
}

void ZoneController::SetDottedLineMaterial(engine::Material* material) {
    DottedLine->SetSharedMaterial(material);
}

void ZoneController::SetInsideMaterial(engine::Material* material) {
    Inside->SetSharedMaterial(material);
}

void ZoneController::SetBaseItemsMaterials(engine::Material* material, bool isLockedBase) {
    if (isLockedBase) {
        // Fills every material slot of the locked renderers and needs no engagement set, whereas
        // the loop below makes one SetSharedMaterial call per renderer.
        ZoneLockedInBase->ChangeMaterials(material);
        return;
    }
    // The set's renderers include its soldiers', and the fallen are removed from the level.
    for (const auto& renderer : ActiveEngagementItems().BaseColoredItemsRenderer) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void ZoneController::SetBaseCharactersMaterials(engine::Material* material) {
    for (const auto& item : ActiveEngagementItems().EngagementItems) {
        if (!item) {
            continue;
        }
        if (auto* colors = item->GetComponent<IZoneSoldierColors>()) {
            colors->ChangeTeamColors(material);
        }
    }
}

void ZoneController::TagsAppear(std::int32_t count) {
    if (_starMedalController) {
        _starMedalController->SpawnMedals(MedalType, count);
    }
}

void ZoneController::OpenRebuildArea(float seconds) {
    // At most one opening is pending: destroyed at 0 s and again at 2 s, the area opens at 7 s,
    // not at 5 s.
    _rebuildAreaOpening.Kill();
    engine::Ref<ZoneController> self = this;
    _rebuildAreaOpening = engine::Tweens::DelayedCall(
        seconds,
        [self] {
            // The captured Ref turns empty once the zone is destroyed, which a raw pointer could
            // not show.
            if (!self) {
                return;
            }
            self->RebuildArea->SetActive(true);
            // After a change to Destroyed, none of the three shapes is shown from here on, while
            // _currentZoneType stays Destroyed.
            self->ZoneDestroyedTransform->SetActive(false);
        },
        true);
}

void ZoneController::CloseRebuildArea() {
    // Needed even while the area is still off: a zone restored 3 s after its fall would otherwise
    // see it open at 5 s.
    _rebuildAreaOpening.Kill();
    // A zone that is never rebuilt may have no rebuild area at all.
    if (RebuildArea) {
        RebuildArea->SetActive(false);
    }
}

void ZoneController::ToggleCollider(bool enabled) {
    _collider->SetEnabled(enabled);
}

void ZoneController::FallTheFlag() {
    // The set is looked up on each call, so lowering before the owner's set is swapped and raising
    // afterwards moves two different flags.
    ActiveEngagementItems().Flag->FallTheFlag(false);
}

void ZoneController::RaiseTheFlag() {
    ActiveEngagementItems().Flag->RaiseTheFlag();
    // Comes after the flag call, so without an active set the exception leaves the collider as it
    // was.
    _collider->SetEnabled(true);
}

ZoneEngagementItems& ZoneController::ActiveEngagementItems() const {
    ZoneEngagementItems* active = ZoneEngagementItemsController->GetActiveEngagementItems();
    // Turns the controller's null into an exception that names the zone, so callers can use the
    // reference unchecked.
    if (active == nullptr) {
        throw engine::MissingReferenceError("zone " + gameObject()->name() + " shows no engagement set");
    }
    return *active;
}

} // namespace Assets::Game::Scripts::Zone
