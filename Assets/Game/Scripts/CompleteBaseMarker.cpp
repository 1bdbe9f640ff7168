/*
 * Starts a single scale punch on the object's own transform from Start and keeps no handle to it.
 */
#include "Assets/Game/Scripts/CompleteBaseMarker.h"

#include "engine/tween/Tween.h"

void CompleteBaseMarker::Start() {
    engine::Tween::PunchScale(transform(), engine::Vector3::one(), 0.75f, 10, 1.0f);
}
