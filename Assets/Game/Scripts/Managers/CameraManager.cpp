/*
 * Changes the view between gameplay and recruiting and sets the fog to match. The fog changes at
 * once, whereas SwitchCamera queues a fade to black and a fade back whose callbacks do the actual
 * change. activeCamera links the two: the first callback stores the new camera there, and the
 * second switches that camera's object on.
 */
#include "Assets/Game/Scripts/Managers/CameraManager.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Assets::Game::Scripts::Managers {

void CameraManager::Awake() {
    Instance = this;
}

void CameraManager::OnDestroy() {
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void CameraManager::ActiveRecruitCamera() {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogStartDistance(kRecruitFogStart);
    engine::RenderSettings::SetFogEndDistance(kRecruitFogEnd);
    SwitchCamera(recruitCamera.get());
}

void CameraManager::ActiveGamePlayCamera() {
    engine::RenderSettings::SetFog(false);
    SwitchCamera(gameCamera.get());
}

void CameraManager::SwitchCamera(engine::Transform* camera) {
    // The callbacks run after this method has returned, so they hold Refs and look the manager up
    // again; it may be gone by then.
    engine::Ref<CameraManager> self = this;
    engine::Ref<engine::Transform> next = camera;
    engine::CanvasGroup* screen = blackScreen.get();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tween::Fade(screen, 1.0f, kFadeSeconds).OnStart([self, next] {
        CameraManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        // Raycasts stay blocked from the start of the first fade to the end of the second, 0.5
        // seconds in all.
        if (manager->blackScreen) {
            manager->blackScreen->blocksRaycasts = true;
        }
        if (engine::Transform* previous = manager->activeCamera.get()) {
            previous->gameObject()->SetActive(false);
        }
        manager->activeCamera = next;
    }));
    sequence.Append(engine::Tween::Fade(screen, 0.0f, kFadeSeconds).OnComplete([self] {
        CameraManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        if (manager->blackScreen) {
            manager->blackScreen->blocksRaycasts = false;
        }
        if (engine::Transform* active = manager->activeCamera.get()) {
            active->gameObject()->SetActive(true);
        }
    }));
}

} // namespace Assets::Game::Scripts::Managers
