#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

// The iOS counterpart: it marks itself set and leaves the render scale as configured.
class QualitySettingsIos : public engine::Behaviour {
public:
    static inline engine::Ref<QualitySettingsIos> Instance;

    bool _isSetted = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Managers::QualitySettings
