/*
 * Clamps world x every frame and writes the position back with y and z unchanged.
 */
#include "Assets/Game/Scripts/PositionClamper.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Transform.h"

void PositionClamper::Update() {
    engine::Vector3 position = transform()->position();
    position.x = engine::Mathf::Clamp(position.x, min, max);
    transform()->SetPosition(position);
}
