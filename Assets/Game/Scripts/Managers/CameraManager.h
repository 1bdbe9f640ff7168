/*
 * Keeps the cameras, the black overlay and the fog distances that a change of view needs.
 * ActiveRecruitCamera and ActiveGamePlayCamera choose the target, and SwitchCamera carries out the
 * change.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Assets::Game::Scripts::Managers {

// Switches between the gameplay and the recruit camera behind a short fade to black.
class CameraManager : public engine::Behaviour {
public:
    // Length of one fade; a whole switch runs two, so 0.5 seconds.
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kRecruitFogStart = 8.0f;
    static constexpr float kRecruitFogEnd = 19.0f;

    static inline engine::Ref<CameraManager> Instance;
    // Changes when the fade to black starts, not when SwitchCamera is called.
    engine::Ref<engine::Transform> activeCamera;
    engine::Ref<engine::CanvasGroup> blackScreen;
    engine::Ref<engine::Transform> gameCamera;
    engine::Ref<engine::Transform> recruitCamera;

    void Awake() override;
    void OnDestroy() override;
    void ActiveRecruitCamera();
    void ActiveGamePlayCamera();
    void SwitchCamera(engine::Transform* camera);
};

} // namespace Assets::Game::Scripts::Managers
