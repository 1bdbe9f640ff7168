#pragma once

#include <cstdint>

#include "Assets/Game/Scripts/Capturable/StarMedalMoney.h"

namespace Assets::Game::Scripts::Humans::Player {

// The commander's side of walking over a medal: the load test against the carry-capacity upgrade
// and, when it passes, the take. The caller shows the outcome on the capacity label.
class MedalCarryCheck {
public:
    enum class Outcome {
        Ignored,      // already collected, or flying out of the pack: no feedback at all
        Refused,      // would overfill: it stays on the ground, untouched
        Taken,        // taken, room left
        TakenAndFull, // taken, and the load now equals the capacity exactly
    };
    struct Result {
        Outcome outcome = Outcome::Ignored;
        std::int32_t load = 0; // capacity units carried if this medal is (or were) taken
    };

    // Takes the medal (marked collected, a light haptic tap, its pick-up sequence) when the load
    // after it stays within the capacity. Needs the money manager and the capacity upgrade.
    static Result TryPickUp(Capturable::StarMedalMoney& medal);
};

} // namespace Assets::Game::Scripts::Humans::Player
