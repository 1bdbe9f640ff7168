/*
 * Keeps hit points and decides death in one place: only GetHit sets IsDead, while the other
 * setters just change the number. A delayed death goes through GetHit too, so the dead and
 * immortal checks apply when it lands.
 */
#include "Assets/Game/Scripts/Capturable/Health.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/Managers/SoundManager/Scripts/SoundManager.h"

using GameSound = ::Assets::Game::Scripts::Managers::SoundManager::Scripts::SoundManager;

namespace Assets::Game::Scripts::Capturable {

void Health::GetHit(float hitValue) {
    if (IsDead || Immortal) {
        return;
    }
    currentHealth -= hitValue;
    GameSound::PlaySound(GameSound::kHit);
    if (currentHealth <= 0.0f) {
        // Set before raising, so a handler that hits again is ignored.
        IsDead = true;
        deadEvent.Invoke();
    }
}

void Health::ChangeHealth(float additiveHealthValue) {
    // At 90 of 100, adding 30 gives 100. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    currentHealth = std::clamp(currentHealth + additiveHealthValue, 0.0f, std::max(maxHealth, 0.0f));
}

void Health::SetCurrentHealth(float value) {
    if (value <= currentHealth) {
        currentHealth = value;
    }
}

void Health::SetCurrentHealthDivide5() {
    // 20 for a maximum of 100, even if that raises the current value.
    currentHealth = maxHealth / 5.0f;
}

void Health::DieAfterXSeconds(float value) {
    engine::Ref<Health> self = this;
    engine::Tweens::DelayedCall(
        value,
        [self] {
            if (Health* health = self.get()) {
                health->GetHit(kFatalHitValue);
            }
        },
        true);
}

void Health::OnEnable() {
    currentHealth = maxHealth;
}

} // namespace Assets::Game::Scripts::Capturable
