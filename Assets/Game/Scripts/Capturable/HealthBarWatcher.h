#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Capturable/Health.h"
#include "Assets/Game/Scripts/Capturable/HealthCanvas.h"

namespace Assets::Game::Scripts::Capturable {

// Shows a character's hits on its health bar: the bar appears with the first hit, drains with
// each one and goes away with its owner's death.
class HealthBarWatcher : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.2f;

    engine::Ref<Health> _health;
    engine::Ref<HealthCanvas> _healthCanvas;
    engine::Ref<engine::GameObject> _bar; // switched on while the owner is hurt and alive

    void Start() override;
    void LateUpdate() override;

private:
    float _shown = -1.0f;
};

} // namespace Assets::Game::Scripts::Capturable
