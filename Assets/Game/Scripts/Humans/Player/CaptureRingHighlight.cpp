/*
 * Flashes a closed outline whenever the chain reports a closed ring, then narrows it until it is
 * switched off. The subscription lasts from OnEnable to OnDisable, and Update does the fading from
 * the remaining time that Show sets.
 */
#include "Assets/Game/Scripts/Humans/Player/CaptureRingHighlight.h"

#include <algorithm>

#include "engine/time/Time.h"

#include "Assets/Game/Scripts/Humans/CaptureController.h"

namespace Assets::Game::Scripts::Humans::Player {

void CaptureRingHighlight::Show(const std::vector<engine::Vector3>& corners) {
    std::vector<engine::Vector3> outline;
    outline.reserve(corners.size());
    for (engine::Vector3 corner : corners) {
        corner.y = kHeight;
        outline.push_back(corner);
    }
    line->SetPositions(std::move(outline));
    line->SetLoop(true);
    line->SetWidthMultiplier(width);
    line->SetEnabled(true);
    // A ring closed during a flash replaces the outline and starts the countdown again.
    _remaining = duration;
}

void CaptureRingHighlight::Awake() {
    line->SetEnabled(false);
}

void CaptureRingHighlight::OnEnable() {
    _subscription = CaptureController::RingClosed.Subscribe(
        [this](const std::vector<engine::Vector3>& corners) { Show(corners); });
}

void CaptureRingHighlight::OnDisable() {
    // The handler captures this object, so it must not outlive the enabled period.
    _subscription.Disconnect();
}

void CaptureRingHighlight::Update() {
    if (_remaining <= 0.0f) {
        return;
    }
    // With the default 0.6 s, 0.15 s left gives a quarter of the width.
    _remaining -= engine::Time::deltaTime();
    if (_remaining <= 0.0f) {
        line->SetEnabled(false);
        return;
    }
    // Bright at once, then narrowing away: the eye catches the ring, the field stays clear.
    line->SetWidthMultiplier(width * std::clamp(_remaining / duration, 0.0f, 1.0f));
}

} // namespace Assets::Game::Scripts::Humans::Player
