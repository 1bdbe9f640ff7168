#include "engine/anim/ParticleShapeModule.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

void ParticleShapeModule::Sample(RandomStream& random, Vector3& position, Vector3& direction) const {
    if (!enabled) {
        position = Vector3::zero();
        direction = Vector3::up();
        return;
    }
    if (shapeType == ParticleShapeType::Cone) {
        const Vector2 disc = random.insideUnitCircle();
        const float reach = disc.magnitude();
        // Particles near the rim lean out by the full angle; the axis itself goes straight up. A
        // point cone spreads at random within the angle instead.
        const float tilt = (radius > 0.0f ? reach : std::sqrt(random.value())) * angle * Mathf::Deg2Rad;
        const Vector2 outward = reach > 1e-5f ? disc / reach : random.insideUnitCircle().normalized();
        position = Vector3(disc.x, 0.0f, disc.y) * radius;
        direction = Vector3(outward.x * std::sin(tilt), std::cos(tilt), outward.y * std::sin(tilt));
        return;
    }
    Vector3 point = random.insideUnitSphere();
    if (shapeType == ParticleShapeType::Hemisphere && point.y < 0.0f) {
        point.y = -point.y;
    }
    position = point * radius;
    direction = point.sqrMagnitude() > 1e-10f ? point.normalized() : Vector3::up();
}

} // namespace engine
