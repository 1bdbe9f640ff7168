#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"

#include "Assets/Game/Scripts/MedalType.h"

namespace Assets::Game::Scripts::Capturable {

// A pooled star medal and the three animations of its life: dropped and bouncing, flown into the
// commander's pack (counted at once), flown from the pack into a converter (paid on arrival). Its
// weight and worth are the money manager's per kind. Heights in world units, times in seconds.
class StarMedalMoney : public engine::Behaviour {
public:
    static constexpr float kAppearPeak = 15.0f;
    static constexpr float kAppearRise = 0.5f;
    static constexpr float kAppearFall = 0.325f;
    static constexpr float kFirstBounce = 2.0f;
    static constexpr float kSecondBounce = 0.8f;
    static constexpr float kBounceStep = 0.16f;
    static constexpr float kLastDrop = 0.08f;
    static constexpr float kDriftSeconds = 1.0f;
    static constexpr float kFlightPeak = 10.0f;
    static constexpr float kPickUpRise = 0.5f;
    static constexpr float kPickUpToPack = 0.5f;
    static constexpr float kConvertRise = 0.35f;
    static constexpr float kConvertToArea = 0.35f;
    static constexpr float kShrinkScale = 0.5f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kConvertTurnSeconds = 0.175f;
    static inline const engine::Vector3 kPackRotation{90.0f, 0.0f, 0.0f}; // Euler degrees

    bool HasCollected = false;
    bool CanCollide = true;
    ::MedalType MedalType = ::MedalType::Bronze;
    engine::Sequence sequenceTween;

    // randomOffset: the sideways landing point (x, z) in the parent's space; newYPos: the resting
    // height. Detaches the medal from its parent once it has settled.
    void MedalAppearSequence(engine::Vector2 randomOffset, float newYPos);
    void MedalPickUpSequence();
    void MedalConvertingSequence(engine::Vector3 targetPoint);
    std::int32_t GetMedalEqualsXCapacity() const;
    void Reset();

    void OnEnable() override;
    // Stops the sideways drift; the sequences are left alone.
    void OnDisable() override;

private:
    void ReturnToPool();
    // Kills the running sequence and starts a fresh one that stops with this medal.
    engine::Sequence NewSequence();
};

} // namespace Assets::Game::Scripts::Capturable
