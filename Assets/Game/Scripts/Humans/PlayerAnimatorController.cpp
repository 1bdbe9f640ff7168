/*
 * Translates a character's state into animator parameters, addressed by the names held in the
 * string fields. Start draws one animation offset per character, which SetIdleTrigger later reuses
 * so that figures do not idle in step. Most calls set one parameter, but firing and idle triggers
 * are also reset where a pending one would clash with the new state.
 */
#include "Assets/Game/Scripts/Humans/PlayerAnimatorController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace Assets::Game::Scripts::Humans {

void PlayerAnimatorController::SetRandomOffsetForAllAnimations() {
    // The upper bound is left out of the draw, so three offsets give an index from 0 to 2.
    SettedAnimationOffset = kAnimationOffsets[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kAnimationOffsets.size())))];
    playerAnimator->SetFloat(AnimationOffset, SettedAnimationOffset);
}

void PlayerAnimatorController::SetMoveSpeed(float value) {
    playerAnimator->SetFloat(moveSpeed, value);
}

void PlayerAnimatorController::SetRunBool(bool value) {
    playerAnimator->ResetTrigger(fireTrigger);
    playerAnimator->SetBool(runBool, value);
}

void PlayerAnimatorController::SetIdleTrigger(bool isRandFrame) {
    playerAnimator->ResetTrigger(idleTrigger);
    if (!isRandFrame) {
        playerAnimator->SetTrigger(idleTrigger);
        return;
    }
    playerAnimator->Play(idleTrigger, 0, SettedAnimationOffset);
    playerAnimator->Play(idleTrigger, 1, SettedAnimationOffset);
}

void PlayerAnimatorController::SetFiringTrigger() {
    playerAnimator->SetTrigger(fireTrigger);
}

void PlayerAnimatorController::ResetAttackTrigger() {
    playerAnimator->ResetTrigger(fireTrigger);
}

void PlayerAnimatorController::SetFiringBool(bool value) {
    playerAnimator->SetBool(IsFiring, value);
}

void PlayerAnimatorController::SetIsInFight(bool value) {
    playerAnimator->SetBool(IsInFight, value);
}

void PlayerAnimatorController::SetFireSpeed(float value) {
    // A zero value divides to infinity, a negative one below the range; the clamp keeps both valid.
    const float factor = attackAnimation->frameRate / kClipReferenceFrameRate / value;
    playerAnimator->SetFloat(fireSpeed, std::clamp(factor, kMinFireSpeed, kMaxFireSpeed));
}

void PlayerAnimatorController::SetDieTrigger() {
    playerAnimator->ResetTrigger(idleTrigger);
    playerAnimator->SetInteger(dieName, engine::Random::Range(1, kDeathAnimationCount + 1));
    // The method is found by its name as a string, so renaming ResetDieTrigger means changing it
    // here too. At 60 frames per second the delay is 15 / 60 = 0.25 s.
    Invoke("ResetDieTrigger", kDieResetFrames * engine::Time::deltaTime());
}

void PlayerAnimatorController::ResetDieTrigger() {
    playerAnimator->SetInteger(dieName, 0);
}

void PlayerAnimatorController::SetVictoryAnimTrigger() {
    playerAnimator->SetTrigger(Victory);
}

void PlayerAnimatorController::FireAnimTrigger() {
    OnFireEvent.Invoke();
}

void PlayerAnimatorController::Start() {
    SetRandomOffsetForAllAnimations();
}

} // namespace Assets::Game::Scripts::Humans
