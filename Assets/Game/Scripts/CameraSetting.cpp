#include "Assets/Game/Scripts/CameraSetting.h"

#include "Assets/Game/Scripts/SaveLoad.h"

void CameraSetting::Start() {
    const std::string name = PanelNameText();
    _defaultOffset.emplace(name + kOffsetKeySuffix, engine::Vector3::zero());
    _defaultRotation.emplace(name + kRotationKeySuffix, engine::Vector3::zero());
    resetOffset = defaultOffset;
    resetRotation = defaultRotation;

    // A stored offset of exactly zero counts as nothing stored: a camera at the rig's centre is
    // never a choice the sliders can make.
    const engine::Vector3 storedOffset = SaveLoad::Fetch(*_defaultOffset);
    if (storedOffset == engine::Vector3::zero()) {
        SaveLoad::Save(_defaultOffset->Key, defaultOffset);
        SaveLoad::Save(_defaultRotation->Key, defaultRotation);
        SaveLoad::SaveProgress();
    } else {
        defaultOffset = storedOffset;
        defaultRotation = SaveLoad::Fetch(*_defaultRotation);
    }

    PositionX.Init("Pos X", defaultOffset.x, [this](float value) {
        engine::Vector3 offset = cameraState->PosOffset();
        offset.x = value;
        cameraState->SetPosOffset(offset);
        StoreOffset();
    });
    PositionY.Init("Pos Y", defaultOffset.y, [this](float value) {
        engine::Vector3 offset = cameraState->PosOffset();
        offset.y = value;
        cameraState->SetPosOffset(offset);
        StoreOffset();
    });
    PositionZ.Init("Pos Z", defaultOffset.z, [this](float value) {
        engine::Vector3 offset = cameraState->PosOffset();
        offset.z = value;
        cameraState->SetPosOffset(offset);
        StoreOffset();
    });
    RotationX.Init("Rot X", defaultRotation.x, [this](float value) {
        engine::Vector3 look = cameraState->LookOffset();
        look.x = value;
        cameraState->SetLookOffset(look);
        StoreRotation();
    });
    RotationY.Init("Rot Y", defaultRotation.y, [this](float value) {
        engine::Vector3 look = cameraState->LookOffset();
        look.y = value;
        cameraState->SetLookOffset(look);
        StoreRotation();
    });

    // The camera state is a shared asset that outlives the scene: the stored place is given to it
    // at every start, so a restart shows the camera where the player left it.
    cameraState->SetPosOffset(defaultOffset);
    engine::Vector3 look = cameraState->LookOffset();
    look.x = defaultRotation.x;
    look.y = defaultRotation.y;
    cameraState->SetLookOffset(look);
}

void CameraSetting::StoreOffset() {
    SaveLoad::Save(_defaultOffset->Key, cameraState->PosOffset());
    SaveLoad::SaveProgress();
}

void CameraSetting::StoreRotation() {
    SaveLoad::Save(_defaultRotation->Key, cameraState->LookOffset());
    SaveLoad::SaveProgress();
}

void CameraSetting::ResetValues() {
    PositionX.slider->UpdateGivenValue(resetOffset.x);
    PositionY.slider->UpdateGivenValue(resetOffset.y);
    PositionZ.slider->UpdateGivenValue(resetOffset.z);
    RotationX.slider->UpdateGivenValue(resetRotation.x);
    RotationY.slider->UpdateGivenValue(resetRotation.y);
}
