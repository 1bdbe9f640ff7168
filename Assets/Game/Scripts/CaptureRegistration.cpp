/*
 * Publishes the zone components and the capture controller to the engine's type registry, tying
 * each string name to a C++ member through a member pointer. RegisterCaptureTypes is the way in:
 * it passes a once-guard, registers the engine types, then runs the three helpers. The helpers
 * have no guard of their own and are visible only in this unit, so the guard in the entry point
 * covers them. The strings are independent of the C++ identifiers: renaming a member in code does
 * not change the name it is registered under.
 */
#include "Assets/Game/Scripts/CaptureRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/Humans/CaptureController.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaReferences.h"
#include "Assets/Game/Scripts/Zone/ZoneController.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItems.h"
#include "Assets/Game/Scripts/Zone/ZoneEngagementItemsController.h"
#include "Assets/Game/Scripts/Zone/ZoneLockedInBase.h"
#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

namespace {

using namespace Assets::Game::Scripts;

// Registers the four small zone components. Taking the address of a member such as _priceText from
// this free function compiles only while the member is accessible here, so making one private
// breaks the registration.
void RegisterZoneParts() {
    using Zone::ZoneEngagementItems;
    engine::Register<ZoneEngagementItems>("ZoneEngagementItems")
        .Base<engine::Behaviour>()
        .Field("EngagementItems", &ZoneEngagementItems::EngagementItems)
        .Field("EngagementItemsPositions", &ZoneEngagementItems::EngagementItemsPositions)
        .Field("BaseColoredItemsRenderer", &ZoneEngagementItems::BaseColoredItemsRenderer)
        .Field("Flag", &ZoneEngagementItems::Flag);
    using Zone::ZoneEngagementItemsController;
    // Field takes a pointer to a data member and Operation a pointer to a member function. The
    // method addresses are passed without a cast, so adding an overload of LeaveFromTheBase would
    // make the expression ambiguous and a cast would be needed.
    engine::Register<ZoneEngagementItemsController>("ZoneEngagementItemsController")
        .Base<engine::Behaviour>()
        .Field("PlayerEngagementItems", &ZoneEngagementItemsController::PlayerEngagementItems)
        .Field("OpponentEngagementItems", &ZoneEngagementItemsController::OpponentEngagementItems)
        .Operation("LeaveFromTheBase", &ZoneEngagementItemsController::LeaveFromTheBase);
    using Zone::ZoneLockedInBase;
    engine::Register<ZoneLockedInBase>("ZoneLockedInBase")
        .Base<engine::Behaviour>()
        .Field("renderers", &ZoneLockedInBase::renderers)
        .Operation("ChangeMaterials", &ZoneLockedInBase::ChangeMaterials);
    using Zone::ZonePriceCanvas;
    engine::Register<ZonePriceCanvas>("ZonePriceCanvas")
        .Base<engine::Behaviour>()
        .Field("_priceText", &ZonePriceCanvas::_priceText)
        .Operation("SetPriceText", &ZonePriceCanvas::SetPriceText);
}

void RegisterZoneController() {
    using Zone::ZoneController;
    // Some names do double duty: ZoneEngagementItemsController and ZoneLockedInBase are registered
    // above as types and appear here again as fields of the controller. The two uses are told
    // apart by the call they are passed to, so a rename of one does not carry over to the other.
    // Leading underscores are part of the registered name, as in "_collider".
    engine::Register<ZoneController>("ZoneController")
        .Base<engine::Behaviour>()
        .Field("RebuildableArea", &ZoneController::RebuildableArea)
        .Field("MedalType", &ZoneController::MedalType)
        .Field("RewardMedalCount", &ZoneController::RewardMedalCount)
        .Field("ReconstructMoneyAmount", &ZoneController::ReconstructMoneyAmount)
        .Field("RebuildAreaReferences", &ZoneController::RebuildAreaReferences)
        .Field("ZoneEngagementItemsController", &ZoneController::ZoneEngagementItemsController)
        .Field("DottedLine", &ZoneController::DottedLine)
        .Field("Inside", &ZoneController::Inside)
        .Field("ZoneNormalTransform", &ZoneController::ZoneNormalTransform)
        .Field("ZoneLockedTransform", &ZoneController::ZoneLockedTransform)
        .Field("ZoneDestroyedTransform", &ZoneController::ZoneDestroyedTransform)
        .Field("ZoneLockedInBase", &ZoneController::ZoneLockedInBase)
        .Field("PlayerNormalZone", &ZoneController::PlayerNormalZone)
        .Field("OpponentNormalZone", &ZoneController::OpponentNormalZone)
        .Field("RebuildArea", &ZoneController::RebuildArea)
        .Field("CanvasPrice", &ZoneController::CanvasPrice)
        .Field("_collider", &ZoneController::_collider)
        .Field("_currentZoneType", &ZoneController::_currentZoneType)
        .Field("Flag", &ZoneController::Flag)
        .Field("_capturableZone", &ZoneController::_capturableZone)
        .Field("_starMedalController", &ZoneController::_starMedalController)
        .Operation("ChangeZone", &ZoneController::ChangeZone)
        .Operation("ActivateOwnerItems", &ZoneController::ActivateOwnerItems)
        .Operation("SetDottedLineMaterial", &ZoneController::SetDottedLineMaterial)
        .Operation("SetInsideMaterial", &ZoneController::SetInsideMaterial)
        .Operation("SetBaseItemsMaterials", &ZoneController::SetBaseItemsMaterials)
        .Operation("SetBaseCharactersMaterials", &ZoneController::SetBaseCharactersMaterials)
        .Operation("TagsAppear", &ZoneController::TagsAppear)
        .Operation("OpenRebuildArea", &ZoneController::OpenRebuildArea)
        .Operation("CloseRebuildArea", &ZoneController::CloseRebuildArea)
        .Operation("ToggleCollider", &ZoneController::ToggleCollider)
        .Operation("FallTheFlag", &ZoneController::FallTheFlag)
        .Operation("RaiseTheFlag", &ZoneController::RaiseTheFlag);
}

void RegisterCaptureController() {
    using Humans::CaptureController;
    // Exposes data only: with no Operation entries, this registration offers no method of the
    // controller by name.
    engine::Register<CaptureController>("CaptureController")
        .Base<engine::Behaviour>()
        .Field("teamCommander", &CaptureController::teamCommander)
        .Field("groupControllerBase", &CaptureController::groupControllerBase)
        .Field("capturableItemLayerMask", &CaptureController::capturableItemLayerMask)
        .Field("radius", &CaptureController::radius)
        .Field("_isGizmosActive", &CaptureController::_isGizmosActive);
}

} // namespace

void RegisterCaptureTypes() {
    // The guard is a function-level static, so it outlives the call. The first call goes on to
    // register; a second one returns at the check below before it touches the registry.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    // Comes before the helpers so that the engine side is set up before the game types that build
    // on it.
    RegisterEngineTypesForGame();
    RegisterZoneParts();
    RegisterZoneController();
    RegisterCaptureController();
}
