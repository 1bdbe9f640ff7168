/*
 * Turns haptic types into rumble on an SDL game controller. Play does nothing until Initialise has
 * succeeded; after that it asks Controller() for an open device at each pulse, so a controller
 * attached later is picked up, and PulseFor supplies the strengths and duration. ownsSubsystem_
 * records whether the destructor has to shut the SDL subsystem down.
 */
#include "engine/platform/GamepadHaptics.h"

#include <cstdint>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::uint32_t kShortMs = 40;
constexpr std::uint32_t kMediumMs = 90;
constexpr std::uint32_t kLongMs = 160;

struct Pulse {
    std::uint16_t lowFrequency;  // 0..65535 motor strength
    std::uint16_t highFrequency; // 0..65535 motor strength
    std::uint32_t milliseconds;
};

Pulse PulseFor(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return {0, 16000, kShortMs};
    case HapticType::Light:
        return {12000, 20000, kShortMs};
    case HapticType::Medium:
        return {30000, 32000, kMediumMs};
    case HapticType::Heavy:
        return {60000, 45000, kLongMs};
    case HapticType::Success:
        return {20000, 40000, kMediumMs};
    case HapticType::Warning:
        return {40000, 26000, kMediumMs};
    case HapticType::Failure:
        return {52000, 32000, kLongMs};
    }
    // Reached only by a value outside the enum; zero strength and duration mean no rumble.
    return {0, 0, 0};
}

} // namespace

void GamepadHaptics::ControllerCloser::operator()(SDL_GameController* controller) const {
    SDL_GameControllerClose(controller);
}

GamepadHaptics::GamepadHaptics() = default;

GamepadHaptics::~GamepadHaptics() {
    // The controller must be closed while the subsystem is still running; left to member
    // destruction, it would close after SDL_QuitSubSystem.
    controller_.reset();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void GamepadHaptics::Initialise() {
    if (initialised_) {
        return;
    }
    // A subsystem that is already running is used but not owned, so the destructor leaves it
    // alone.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("Haptics: game controllers unavailable: ") + SDL_GetError());
            // initialised_ stays false, so a later Initialise() tries again.
            return;
        }
        ownsSubsystem_ = true;
    }
    initialised_ = true;
}

void GamepadHaptics::SetEnabled(bool enabled) {
    enabled_ = enabled;
}

SDL_GameController* GamepadHaptics::Controller() {
    // Dropping a detached controller lets the loop below look for another one.
    if (controller_ && SDL_GameControllerGetAttached(controller_.get()) == SDL_FALSE) {
        controller_.reset();
    }
    // Stops at the first controller that opens; if opening fails, controller_ stays null and the
    // next index is tried.
    for (int index = 0; !controller_ && index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) == SDL_TRUE) {
            controller_.reset(SDL_GameControllerOpen(index));
        }
    }
    return controller_.get();
}

void GamepadHaptics::Play(HapticType type) {
    if (!enabled_ || !initialised_) {
        return;
    }
    if (SDL_GameController* controller = Controller()) {
        const Pulse pulse = PulseFor(type);
        SDL_GameControllerRumble(controller, pulse.lowFrequency, pulse.highFrequency, pulse.milliseconds);
    }
}

} // namespace engine
