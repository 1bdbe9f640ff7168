/*
 * Schedules the destruction of its own object from Start and keeps nothing to cancel it with.
 */
#include "Assets/Game/Scripts/DestroyTimer.h"

#include "engine/scene/GameObject.h"

void DestroyTimer::Start() {
    engine::Object::Destroy(gameObject(), kLifetime);
}
