#pragma once

#include <array>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Humans {

// The one way every character drives its animator, and the relay back: the attack clip's firing
// frame calls FireAnimTrigger, which raises OnFireEvent (wired to the character's Fired). The
// parameter names are data; their defaults are the names the animator assets use.
class PlayerAnimatorController : public engine::Behaviour {
public:
    static constexpr std::array<float, 3> kAnimationOffsets{0.25f, 0.5f, 0.75f}; // normalised time
    static constexpr int kDeathAnimationCount = 3;
    static constexpr float kDieResetFrames = 15.0f;
    static constexpr float kClipReferenceFrameRate = 30.0f;
    static constexpr float kMinFireSpeed = 1.0f;
    static constexpr float kMaxFireSpeed = 5.0f;

    engine::Ref<engine::Animator> playerAnimator;
    engine::Event<> OnFireEvent;
    std::string runBool = "Run";
    std::string fireTrigger = "FiringTrigger";
    std::string idleTrigger = "Idle"; // also the idle state's name in layers 0 and 1
    std::string moveSpeed = "MoveSpeed";
    std::string dieName = "Die";
    std::string fireSpeed = "FireSpeed";
    std::string Victory = "Victory";
    std::string IsInFight = "IsInFight";
    std::string IsFiring = "Firing";
    std::string AnimationOffset = "AnimationOffset";
    float SettedAnimationOffset = 0.0f;
    engine::Ref<engine::AnimationClip> attackAnimation;

    void SetRandomOffsetForAllAnimations();
    void SetMoveSpeed(float value);
    // Cancels a pending attack trigger first.
    void SetRunBool(bool value);
    // isRandFrame: jump both layers to idle at this character's offset instead of blending.
    void SetIdleTrigger(bool isRandFrame);
    void SetFiringTrigger();
    void ResetAttackTrigger();
    void SetFiringBool(bool value);
    void SetIsInFight(bool value);
    // value: the wanted seconds per attack relative to the clip's own pace.
    void SetFireSpeed(float value);
    // A pulse: one of the death animations now, back to 0 about kDieResetFrames frames later.
    void SetDieTrigger();
    void ResetDieTrigger();
    void SetVictoryAnimTrigger();
    void FireAnimTrigger();

    void Start() override;
};

} // namespace Assets::Game::Scripts::Humans
