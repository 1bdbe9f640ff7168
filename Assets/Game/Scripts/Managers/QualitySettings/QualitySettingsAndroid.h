#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsGeneral.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

// Sorts the device into a tier by its memory on the first frame, once. The first of its kind wins.
class QualitySettingsAndroid : public engine::Behaviour {
public:
    static inline engine::Ref<QualitySettingsAndroid> Instance;

    bool _isSetted = false;

    // The tier for `memoryGigabytes` against thresholds high to low ("7.3/5.3/3.6"); each
    // comparison includes equality. Unreadable pieces are skipped with a warning.
    static QualitySettingsGeneral::DeviceCapabilities Tier(double memoryGigabytes,
                                                           const std::string& thresholds);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Managers::QualitySettings
