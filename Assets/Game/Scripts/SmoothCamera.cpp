/*
 * Drives a camera rig by passing the target, its own transform and the pivot to the active camera
 * state. Game state events choose that camera state, and updateType decides which of the three
 * update callbacks does the driving, so the rig moves from one callback only.
 */
#include "Assets/Game/Scripts/SmoothCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

using Assets::Game::Scripts::Managers::GamePlayManager;

void SmoothCamera::Start() {
    engine::Ref<SmoothCamera> self = this;
    // The handler holds a Ref and checks it, so an event that comes after the rig is gone does
    // nothing.
    subscription_ = GamePlayManager::OnPlayerStateChange.Subscribe([self](GameState state) {
        if (SmoothCamera* rig = self.get()) {
            rig->OnGameStateChanged(state);
        }
    });
    // If no object carries the tag, a Target that was already assigned stays in place.
    if (autoFindPlayer) {
        if (engine::GameObject* found = engine::GameObject::FindWithTag(targetTag)) {
            Target = found->transform();
        }
    }
    // The first entry is the starting choice whatever its gameState is. With an empty list, the
    // assigned cameraState is kept.
    if (!cameraStates.empty()) {
        cameraState = cameraStates.front().cameraState;
    }
}

// A state without an entry leaves the current camera state active.
void SmoothCamera::OnGameStateChanged(GameState state) {
    for (const CameraStateInfo& entry : cameraStates) {
        if (entry.gameState == state) {
            cameraState = entry.cameraState;
        }
    }
}

void SmoothCamera::OnDestroy() {
    subscription_.Disconnect();
}

void SmoothCamera::Drive(float deltaTime) {
    engine::Transform* target = Target.get();
    if (target == nullptr || !cameraState || !pivot) {
        return;
    }
    cameraState->UpdateCamera(target, *transform(), *pivot, deltaTime);
}

void SmoothCamera::Update() {
    if (updateType == UpdateType::EveryFrame) {
        Drive(engine::Time::deltaTime());
    }
}

void SmoothCamera::FixedUpdate() {
    if (updateType == UpdateType::EveryPhysicsStep) {
        Drive(engine::Time::fixedDeltaTime());
    }
}

void SmoothCamera::LateUpdate() {
    if (updateType == UpdateType::AfterAllUpdates) {
        Drive(engine::Time::deltaTime());
    }
}
