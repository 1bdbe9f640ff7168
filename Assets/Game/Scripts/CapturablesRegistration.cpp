/*
 * Describes the capture components to the engine's type registry: the name of each type, its base,
 * and the fields and operations that can be reached by name. RegisterCapturableTypes is the one
 * way in; it does its work on the first call only, taking the engine's types first, then the
 * capturable items, then the props. The registered names are plain strings, separate from the
 * member pointers beside them, so renaming a member in C++ does not change the name it is
 * registered under.
 */
#include "Assets/Game/Scripts/CapturablesRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"
#include "engine/events/EventSerializer.h"

#include "Assets/Game/Scripts/Capturable/CapturableHuman.h"
#include "Assets/Game/Scripts/Capturable/CapturableItemBase.h"
#include "Assets/Game/Scripts/Capturable/CapturableZone.h"
#include "Assets/Game/Scripts/Capturable/CaptureParticle.h"
#include "Assets/Game/Scripts/Capturable/Flag.h"
#include "Assets/Game/Scripts/Capturable/MilitaryItem.h"
#include "Assets/Game/Scripts/Capturable/StarMedalController.h"
#include "Assets/Game/Scripts/EngineTypes.h"

namespace {

using namespace Assets::Game::Scripts::Capturable;

void RegisterCapturables() {
    // Comes before the zone and the human, which both name it as their base; its four fields are
    // listed here once and not repeated for them.
    engine::Register<CapturableItemBase>("CapturableItemBase")
        .Base<engine::Behaviour>()
        .Field("Basetype", &CapturableItemBase::Basetype)
        .Field("Owner", &CapturableItemBase::Owner)
        .Field("OnCaptureEvent", &CapturableItemBase::OnCaptureEvent)
        .Field("CanCapturable", &CapturableItemBase::CanCapturable);
    // Captured is overloaded, so the cast picks the version that takes a team; the one without
    // throws for a zone. The list of woken zones and its count are static run-time state and are
    // not registered.
    engine::Register<CapturableZone>("CapturableZone")
        .Base<CapturableItemBase>()
        .Field("IsLastBase", &CapturableZone::IsLastBase)
        .Field("ZoneController", &CapturableZone::ZoneController)
        .Field("MapTile", &CapturableZone::MapTile)
        .Field("_collider", &CapturableZone::_collider)
        .Field("NextActivableTeam", &CapturableZone::NextActivableTeam)
        .Field("OutPostBases", &CapturableZone::OutPostBases)
        .Field("OutPostLines", &CapturableZone::OutPostLines)
        .Operation("Captured", static_cast<void (CapturableZone::*)(TeamType)>(&CapturableZone::Captured))
        .Operation("SetCanCapturable", &CapturableZone::SetCanCapturable)
        .Operation("DecraseActiveSoldiersHealth", &CapturableZone::DecraseActiveSoldiersHealth)
        .Operation("DrawLinesToOutposts", &CapturableZone::DrawLinesToOutposts)
        .Operation("ActivateAllTeams", &CapturableZone::ActivateAllTeams)
        .Operation("ActivateCameraShake", &CapturableZone::ActivateCameraShake)
        .Operation("StageCompleteConditions", &CapturableZone::StageCompleteConditions)
        .Operation("ActivateNewTeam", &CapturableZone::ActivateNewTeam);
    // The reverse of the zone: a defender is captured without a team, so the cast picks the
    // overload with no argument, and SetOwner is the one taking a plain TeamType.
    engine::Register<CapturableHuman>("CapturableHuman")
        .Base<CapturableItemBase>()
        .Operation("Captured", static_cast<void (CapturableHuman::*)()>(&CapturableHuman::Captured))
        .Operation("SetOwner", static_cast<void (CapturableHuman::*)(TeamType)>(&CapturableHuman::SetOwner))
        .Operation("SetCanCapturable", &CapturableHuman::SetCanCapturable);
}

void RegisterCaptureProps() {
    // Has no fields or operations, as the class is only a marker.
    engine::Register<MilitaryItem>("MilitaryItem").Base<engine::Behaviour>();
    engine::Register<CaptureParticle>("CaptureParticle")
        .Base<engine::Behaviour>()
        .Field("particlesExplosions", &CaptureParticle::particlesExplosions)
        .Operation("PlayExplosionParticles", &CaptureParticle::PlayExplosionParticles);
    // Only the remembered parent is a field; the two tween handles are private run-time state, and
    // the fall's angle and timings are constants.
    engine::Register<Flag>("Flag")
        .Base<engine::Behaviour>()
        .Field("_initialParent", &Flag::_initialParent)
        .Operation("FallTheFlag", &Flag::FallTheFlag)
        .Operation("RaiseTheFlag", &Flag::RaiseTheFlag);
    // The first wait and the scatter width can be set per object, while the 0.05 second interval
    // and the raised height are fixed in the class.
    engine::Register<StarMedalController>("StarMedalController")
        .Base<engine::Behaviour>()
        .Field("WaitForMedalSpawn", &StarMedalController::WaitForMedalSpawn)
        .Field("RandomOffsetMultiplier", &StarMedalController::RandomOffsetMultiplier)
        .Operation("SpawnMedals", &StarMedalController::SpawnMedals);
}

} // namespace

void RegisterCapturableTypes() {
    static engine::Once once;
    // The static guard outlives the call, so later calls return here and nothing is registered
    // twice.
    if (!once.First()) {
        return;
    }
    // Goes first because the registrations after it build on engine types such as
    // engine::Behaviour.
    RegisterEngineTypesForGame();
    RegisterCapturables();
    RegisterCaptureProps();
}
