#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/BaseCameraState.h"
#include "Assets/Game/Scripts/BaseSettingPanel.h"
#include "Assets/Game/Scripts/SaveKeys.h"
#include "Assets/Game/Scripts/SliderBinder.h"

// Tunes the gameplay camera's place (position offset) and tilt (look offset, x and y) and keeps
// them in the save file under "<panel>_defaultOffset" and "<panel>_defaultRotation".
class CameraSetting : public BaseSettingPanel {
public:
    static inline const std::string kOffsetKeySuffix = "_defaultOffset";
    static inline const std::string kRotationKeySuffix = "_defaultRotation";

    engine::Ref<BaseCameraState> cameraState;
    engine::Vector3 defaultOffset;
    engine::Vector3 defaultRotation;
    CameraSlider PositionX;
    CameraSlider PositionY;
    CameraSlider PositionZ;
    CameraSlider RotationX;
    CameraSlider RotationY;
    engine::Vector3 resetOffset;
    engine::Vector3 resetRotation;
    std::optional<SaveKeys::Keys<engine::Vector3>> _defaultOffset;
    std::optional<SaveKeys::Keys<engine::Vector3>> _defaultRotation;

    void ResetValues() override;
    void Start() override;

private:
    void StoreOffset();
    void StoreRotation();
};
