#pragma once

#include <memory>

#include <SDL2/SDL_gamecontroller.h>

#include "engine/platform/IHaptics.h"

namespace engine {

// Rumble on the first attached SDL game controller. Owns the open controller and, if it started it,
// SDL's game-controller subsystem. Does nothing when no controller is attached or rumble fails.
class GamepadHaptics : public IHaptics {
public:
    GamepadHaptics();
    ~GamepadHaptics() override;
    GamepadHaptics(const GamepadHaptics&) = delete;
    GamepadHaptics& operator=(const GamepadHaptics&) = delete;

    void Initialise() override;
    void SetEnabled(bool enabled) override;
    bool enabled() const override { return enabled_; }
    void Play(HapticType type) override;

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* controller) const;
    };

    // The open controller, reopened after a detach; null when none is attached.
    SDL_GameController* Controller();

    std::unique_ptr<SDL_GameController, ControllerCloser> controller_;
    bool initialised_ = false;
    bool ownsSubsystem_ = false;
    bool enabled_ = true;
};

} // namespace engine
