/*
 * Keeps one registered instance: a second one destroys its own game object in Awake, and the check
 * in OnDestroy stops that duplicate from clearing the reference.
 */
#include "Assets/Game/Scripts/Managers/QualitySettings/QualitySettingsIos.h"

#include "engine/scene/GameObject.h"

namespace Assets::Game::Scripts::Managers::QualitySettings {

void QualitySettingsIos::Awake() {
    if (!Instance) {
        Instance = this;
    } else {
        engine::Object::Destroy(gameObject());
    }
}

void QualitySettingsIos::OnDestroy() {
    if (Instance.get() == this) {
        Instance.Reset();
    }
}

void QualitySettingsIos::Update() {
    _isSetted = true;
}

} // namespace Assets::Game::Scripts::Managers::QualitySettings
