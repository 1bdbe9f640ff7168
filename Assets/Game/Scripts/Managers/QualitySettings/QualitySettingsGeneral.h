#pragma once

#include <cstdint>
#include <string>

#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

// The device's capability tier and the 3D render scale of each tier. The Android column of values
// is the one the desktop build uses; the iOS column chooses nothing. One per scene.
class QualitySettingsGeneral : public engine::Behaviour {
public:
    enum class DeviceCapabilities : std::uint8_t { VERY_LOW = 0, LOW = 1, NORMAL = 2, HIGH = 3 };

    static inline const std::string kAndroidRamValues = "7.3/5.3/3.6"; // gigabytes, high to low

    static inline engine::Ref<QualitySettingsGeneral> Instance;

    std::int32_t _qualityIndex = 0;
    std::int32_t _qualityIndexForVeryLowEnd = 0;
    std::int32_t _qualityIndexForLowEnd = 1;
    std::int32_t _qualityIndexForNormalLevel = 2;
    std::int32_t _qualityIndexForHighEnd = 3;
    std::string _androidRamValues;
    float _renderScaleForVeryLowEnd = 0.3f;
    float _renderScaleForLowEnd = 0.5f;
    float _renderScaleForNormalLevel = 0.8f;
    float _renderScaleForHighEnd = 1.0f;
    float _currentRenderScaleValue = 0.0f;
    engine::Ref<engine::RenderPipelineAsset> HighRenderPipelineAsset;
    DeviceCapabilities CurrentDeviceCapability = DeviceCapabilities::VERY_LOW;
    bool _isIOS = false;

    const std::string& AndroidRamValues() const { return _androidRamValues; }
    void SetRenderScale();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Assets::Game::Scripts::Managers::QualitySettings
