/*
 * Describes the camera types to the engine's type registry: for each type a name, its base if it
 * has one, and the fields and methods to be known by name. One guarded function does all of it,
 * starting with the game's engine types, then the base state, the state kinds and the components.
 * Two templates hold the field lists that several kinds have in common. The names are plain
 * strings that the compiler can't compare with the members, so renaming a member doesn't rename
 * its entry.
 */
#include "Assets/Game/Scripts/CameraRegistration.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Once.h"

#include "Assets/Game/Scripts/CameraLookAt.h"
#include "Assets/Game/Scripts/CameraStates.h"
#include "Assets/Game/Scripts/EngineTypes.h"
#include "Assets/Game/Scripts/GameCameraController.h"
#include "Assets/Game/Scripts/Managers/CameraManager.h"
#include "Assets/Game/Scripts/SmoothCamera.h"
#include "Assets/Game/Scripts/StressReceiver.h"
#include "Assets/Game/Scripts/TraumaInducer.h"

namespace {

// T must have followSpeed and lookSpeed, which BaseCameraState doesn't declare, so a kind without
// them fails to compile. The builder is returned so that the caller can chain the fields only that
// kind has. The word template before Base is required because the builder's type depends on T.
template <class T> engine::TypeBuilder<T> RegisterFollower(const char* name) {
    return engine::Register<T>(name)
        .template Base<BaseCameraState>()
        .Field("followSpeed", &T::followSpeed)
        .Field("lookSpeed", &T::lookSpeed);
}

// Lists what Orbit needs. xValue and offsetLerping are registered with the settings although Orbit
// rewrites both on each update. followSpeed stays out because RotatorCamera has none.
template <class T> engine::TypeBuilder<T> RegisterRotator(const char* name) {
    return engine::Register<T>(name)
        .template Base<BaseCameraState>()
        .Field("rotateSpeed", &T::rotateSpeed)
        .Field("angleLerpSpeed", &T::angleLerpSpeed)
        .Field("rotateOffset", &T::rotateOffset)
        .Field("offsetLerping", &T::offsetLerping)
        .Field("xValue", &T::xValue);
}

} // namespace

void RegisterCameraTypes() {
    // The static outlives the call, so the first call registers the types and later ones return at
    // once.
    static engine::Once once;
    if (!once.First()) {
        return;
    }
    RegisterEngineTypesForGame();
    // The state kinds name this type as their base and don't repeat its fields. cam and currentFOV
    // are left out: UpdateFOV finds the first and recomputes the second while the game runs.
    engine::Register<BaseCameraState>("BaseCameraState")
        .Field("deafultFOV", &BaseCameraState::deafultFOV)
        .Field("changeFOV", &BaseCameraState::changeFOV)
        .Field("targetFOV", &BaseCameraState::targetFOV)
        .Field("fOVChangeSpeed", &BaseCameraState::fOVChangeSpeed)
        .Field("defaultFOVChangeSpeed", &BaseCameraState::defaultFOVChangeSpeed)
        .Field("posOffset", &BaseCameraState::posOffset)
        .Field("lookOffset", &BaseCameraState::lookOffset);
    RegisterFollower<FollowCamera>("FollowCamera");
    // dir is overwritten at the start of each UpdateCamera, so a value set through this entry
    // doesn't steer the camera.
    RegisterFollower<FollowCameraPro>("FollowCameraPro").Field("dir", &FollowCameraPro::dir);
    // The field is a plain integer, not the enum, so a combination such as 5 (X and Z) is an
    // ordinary value.
    RegisterFollower<FollowCameraProAxis>("FollowCameraProAxis").Field("_axis", &FollowCameraProAxis::_axis);
    RegisterFollower<FollowCameraRotation>("FollowCameraRotation");
    RegisterFollower<SimpleFollow>("SimpleFollow");
    // The only orbiting kind that also moves with its target, hence the extra speed.
    RegisterRotator<FollowRotatorCamera>("FollowRotatorCamera")
        .Field("followSpeed", &FollowRotatorCamera::followSpeed);
    RegisterRotator<RotatorCamera>("RotatorCamera");
    // Uses neither template, as it has a distance, a height and two damping rates in place of the
    // speeds.
    engine::Register<SmoothCameraRotate>("SmoothCameraRotate")
        .Base<BaseCameraState>()
        .Field("distance", &SmoothCameraRotate::distance)
        .Field("height", &SmoothCameraRotate::height)
        .Field("heightDamping", &SmoothCameraRotate::heightDamping)
        .Field("rotationDamping", &SmoothCameraRotate::rotationDamping);

    // A plain struct, so it names no base.
    engine::Register<CameraStateInfo>("CameraStateInfo")
        .Field("cameraState", &CameraStateInfo::cameraState)
        .Field("gameState", &CameraStateInfo::gameState);
    // The pairs are written by hand: a new update type needs its own entry here to have a name.
    engine::RegisterEnum<SmoothCamera::UpdateType>(
        "SmoothCamera.UpdateType", {{"EveryFrame", SmoothCamera::UpdateType::EveryFrame},
                                    {"EveryPhysicsStep", SmoothCamera::UpdateType::EveryPhysicsStep},
                                    {"AfterAllUpdates", SmoothCamera::UpdateType::AfterAllUpdates}});
    engine::Register<SmoothCamera>("SmoothCamera")
        .Base<engine::Behaviour>()
        .Field("updateType", &SmoothCamera::updateType)
        .Field("pivot", &SmoothCamera::pivot)
        .Field("autoFindPlayer", &SmoothCamera::autoFindPlayer)
        .Field("targetTag", &SmoothCamera::targetTag)
        .Field("Target", &SmoothCamera::Target)
        .Field("cameraStates", &SmoothCamera::cameraStates)
        .Operation("OnGameStateChanged", &SmoothCamera::OnGameStateChanged);
    engine::Register<GameCameraController>("GameCameraController")
        .Base<engine::Behaviour>()
        .Operation("ChangeCameraTarget", &GameCameraController::ChangeCameraTarget);
    // _mainCam is left out because the component looks the camera up itself in Start.
    engine::Register<CameraLookAt>("CameraLookAt").Base<engine::Behaviour>();
    using Assets::Game::Scripts::Managers::CameraManager;
    // The registered name leaves out the C++ namespace, unlike the update type above, whose name
    // carries its outer class.
    engine::Register<CameraManager>("CameraManager")
        .Base<engine::Behaviour>()
        .Field("activeCamera", &CameraManager::activeCamera)
        .Field("blackScreen", &CameraManager::blackScreen)
        .Field("gameCamera", &CameraManager::gameCamera)
        .Field("recruitCamera", &CameraManager::recruitCamera)
        .Operation("ActiveRecruitCamera", &CameraManager::ActiveRecruitCamera)
        .Operation("ActiveGamePlayCamera", &CameraManager::ActiveGamePlayCamera)
        .Operation("SwitchCamera", &CameraManager::SwitchCamera);
    engine::Register<StressReceiver>("StressReceiver")
        .Base<engine::Behaviour>()
        .Field("_trauma", &StressReceiver::_trauma)
        .Field("TraumaExponent", &StressReceiver::TraumaExponent)
        .Field("MaximumAngularShake", &StressReceiver::MaximumAngularShake)
        .Field("MaximumTranslationShake", &StressReceiver::MaximumTranslationShake)
        .Operation("InduceStress", &StressReceiver::InduceStress)
        .Operation("InvokeWaitForDisable", &StressReceiver::InvokeWaitForDisable);
    engine::Register<TraumaInducer>("TraumaInducer")
        .Base<engine::Behaviour>()
        .Field("Delay", &TraumaInducer::Delay)
        .Field("MaximumStress", &TraumaInducer::MaximumStress)
        .Field("Range", &TraumaInducer::Range)
        .Operation("PlayParticles", &TraumaInducer::PlayParticles);
}
