/*
 * Turns live particles into camera-facing quads in three passes: gather those in front of the
 * camera, sort them far to near, then write two triangles for each.
 */
#include "engine/render/ParticleGeometry.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

size_t ParticleGeometry::Build(const Camera& camera, std::vector<BillboardVertex>& out) {
    struct Sprite {
        // Points into the system's own particle list, which must not change before the quads are
        // written.
        const Particle* particle;
        float depth;
    };
    const Transform& view = *camera.transform();
    const Vector3 eye = view.position();
    const Vector3 forward = view.forward();
    const Vector3 right = view.right();
    const Vector3 up = view.up();
    std::vector<Sprite> sprites;
    for (const ParticleSystem* system : ParticleSystem::liveSystems()) {
        if (!camera.cullingMask().Contains(system->gameObject()->layer())) {
            continue;
        }
        for (const Particle& particle : system->particles()) {
            // Distance along the view direction, not straight to the eye: an offset of 3 sideways
            // and 4 ahead has depth 4, not 5. Particles behind the camera come out negative and
            // are skipped.
            const float depth = Vector3::Dot(particle.position - eye, forward);
            if (depth > 0.0f && particle.size > 0.0f) {
                sprites.push_back({&particle, depth});
            }
        }
    }
    // Stable, so equal depths keep the systems' order and frames repeat exactly.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
    const size_t before = out.size();
    out.reserve(before + sprites.size() * 6);
    for (const Sprite& sprite : sprites) {
        const Particle& p = *sprite.particle;
        const Vector3 r = right * (p.size * 0.5f);
        const Vector3 u = up * (p.size * 0.5f);
        // Corners lie half the size from the centre along the camera's right and up axes, so the
        // quad stays parallel to the view plane. From a at bottom left they run clockwise as the
        // camera sees them.
        const BillboardVertex a{p.position - r - u, {0.0f, 0.0f}, p.color};
        const BillboardVertex b{p.position - r + u, {0.0f, 1.0f}, p.color};
        const BillboardVertex c{p.position + r + u, {1.0f, 1.0f}, p.color};
        const BillboardVertex d{p.position + r - u, {1.0f, 0.0f}, p.color};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    return out.size() - before;
}

} // namespace engine
