#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Capturable {

// Hit points of anything that can be shot, with a one-way death flag: the first hit that leaves
// 0 or less sets IsDead and raises deadEvent once; nothing clears it again.
class Health : public engine::Behaviour {
public:
    // What DieAfterXSeconds hits with: an ordinary hit, so it spares the immortal.
    static constexpr float kFatalHitValue = 10000.0f;

    float maxHealth = 100.0f;
    float currentHealth = 0.0f; // may fall below 0 through hits
    bool IsDead = false;
    bool Immortal = false;
    engine::Event<> deadEvent;

    void GetHit(float hitValue);
    bool IsAlive() const { return !IsDead; }
    // Clamped to 0 … maxHealth; never kills and never revives.
    void ChangeHealth(float additiveHealthValue);
    // Lowers only; never kills.
    void SetCurrentHealth(float value);
    void SetCurrentHealthDivide5();
    // Seconds of unscaled time; the hit is skipped if this component is gone by then.
    void DieAfterXSeconds(float value);

    // Refills on every activation; a dead character stays dead.
    void OnEnable() override;
};

} // namespace Assets::Game::Scripts::Capturable
