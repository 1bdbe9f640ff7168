#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include "Assets/Game/Scripts/Zone/IZoneFlag.h"

namespace Assets::Game::Scripts::Capturable {

// A zone's or a defender's flag: falls over, detached, and goes away in real time; can be raised
// back under the parent it fell from. Angles in degrees, times in seconds.
class Flag : public engine::Behaviour, public Zone::IZoneFlag {
public:
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kRemoveDelay = 3.0f; // real time, from the start of the fall
    static inline const engine::Vector3 kFallenRotation{80.0f, 0.0f, 0.0f};

    engine::Ref<engine::GameObject> _initialParent;

    void FallTheFlag(bool destroyAfterFall) override;
    // Cancels a pending switch-off, so a flag raised soon after its fall stays up.
    void RaiseTheFlag() override;

    void OnDestroy() override;

private:
    engine::TweenHandle _turn;
    engine::TweenHandle _removal;
};

} // namespace Assets::Game::Scripts::Capturable
