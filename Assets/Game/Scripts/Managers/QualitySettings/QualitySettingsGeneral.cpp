/*
 * Fills the table of render scales for one platform when the first instance awakes, and later
 * writes the current tier's scale to the render pipeline asset. CurrentDeviceCapability has to be
 * set from outside before SetRenderScale is called, otherwise its initial VERY_LOW decides.
 */
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsGeneral.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

void QualitySettingsGeneral::Awake() {
    if (!Instance) {
        Instance = this;
        // These assignments replace whatever the fields held, so values configured on the
        // component do not survive Awake. The iOS branch leaves the very-low values and
        // _androidRamValues as they were.
        if (_isIOS) {
            _qualityIndexForLowEnd = 1;
            _qualityIndexForNormalLevel = 2;
            _qualityIndexForHighEnd = 3;
            _renderScaleForLowEnd = 0.5f;
            _renderScaleForNormalLevel = 0.8f;
            _renderScaleForHighEnd = 1.0f;
        } else {
            _qualityIndexForVeryLowEnd = 0;
            _qualityIndexForLowEnd = 1;
            _qualityIndexForNormalLevel = 2;
            _qualityIndexForHighEnd = 3;
            _androidRamValues = kAndroidRamValues;
            _renderScaleForVeryLowEnd = 0.5f;
            _renderScaleForLowEnd = 0.6f;
            _renderScaleForNormalLevel = 0.8f;
            _renderScaleForHighEnd = 1.0f;
        }
    } else {
        engine::Object::Destroy(gameObject());
    }
    engine::Log::Info("FrameRate_setted_30_awake");
}

void QualitySettingsGeneral::Start() {
    engine::Log::Info("FrameRate_setted_30_start");
}

void QualitySettingsGeneral::OnDestroy() {
    // A duplicate destroyed by Awake also gets here and must not clear the reference to the first
    // instance.
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void QualitySettingsGeneral::SetRenderScale() {
    switch (CurrentDeviceCapability) {
    case DeviceCapabilities::VERY_LOW:
        _currentRenderScaleValue = _renderScaleForVeryLowEnd;
        break;
    case DeviceCapabilities::LOW:
        _currentRenderScaleValue = _renderScaleForLowEnd;
        break;
    case DeviceCapabilities::HIGH:
        _currentRenderScaleValue = _renderScaleForHighEnd;
        break;
    // NORMAL is handled here, as would be a value outside the enum.
    default:
        _currentRenderScaleValue = _renderScaleForNormalLevel;
        break;
    }
    HighRenderPipelineAsset->SetRenderScale(_currentRenderScaleValue);
}

} // namespace Assets::Game::Scripts::Managers::QualitySettings
