#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/events/Connection.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Humans::Player {

// A short flash of the ring's outline on the ground when the chain closes one, whether or not it
// caught anything: the player sees which ground the ring took in.
class CaptureRingHighlight : public engine::Behaviour {
public:
    static constexpr float kHeight = 0.16f; // just above the chain's rope

    engine::Ref<engine::LineRenderer> line;
    float duration = 0.6f; // seconds of game time
    float width = 1.0f;    // units, at the start; it narrows to nothing

    // Outlines the ring through `corners` (ground points, in order) from now on.
    void Show(const std::vector<engine::Vector3>& corners);
    bool isShowing() const { return _remaining > 0.0f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _remaining = 0.0f;
    engine::Connection _subscription;
};

} // namespace Assets::Game::Scripts::Humans::Player
