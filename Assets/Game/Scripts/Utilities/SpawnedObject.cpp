/*
 * Passes the object's transform and the shake constants to the tween library on each enable,
 * keeping no handle.
 */
#include "Assets/Game/Scripts/Utilities/SpawnedObject.h"

#include "engine/tween/Tween.h"

namespace Assets::Game::Scripts::Utilities {

void SpawnedObject::OnEnable() {
    engine::Tween::ShakeScale(transform(), kShakeDuration, kShakeStrength, kShakeVibrato, kShakeRandomness,
                              true);
}

} // namespace Assets::Game::Scripts::Utilities
