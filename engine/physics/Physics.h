#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

// The physics world as game code sees it: queries, gravity, the layer collision matrix and the
// project settings. Queries see colliders where the last step, SyncTransforms or their enabling
// put them (transform moves are picked up at every step and at the start of every frame).
class Physics {
public:
    // Colliders overlapping the sphere, in creation order (Object::serial()).
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The first collider along the ray within maxDistance; direction need not be unit length. A
    // ray starting inside a collider does not hit that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider along the ray, nearest first (ties in creation order).
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
               LayerMask mask = LayerMask::Everything(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Units/s², default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // What QueryTriggerInteraction::UseGlobal means; default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static const LayerCollisionMatrix& layerCollisionMatrix();
    static void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix);
    // Whether solid bodies on these layers push each other apart when they touch (default true).
    // Layers that do not push still report OnCollisionEnter/Exit, then pass through each other.
    static void SetLayersPush(int layerA, int layerB, bool push);
    static bool LayersPush(int layerA, int layerB);
    static const LayerCollisionMatrix& layerPushMatrix();
    static void SetLayerPushMatrix(const LayerCollisionMatrix& matrix);

    // Reads ProjectSettings/Physics.json (or another file of that format) and applies it: layer
    // names to Layers, the collision and push matrices, gravity. A bad file changes nothing; `error` then
    // says what is wrong and where (it is also logged).
    static bool LoadSettings(const std::filesystem::path& file, std::string& error);
    // The same from text; `fileLabel` names the source in messages.
    static bool ApplySettingsText(const std::string& text, const std::string& fileLabel, std::string& error);

    // Runs one step now, with its callbacks (tests and tools; the frame loop steps on its own).
    static void Simulate(float seconds);
    // Makes the physics world follow transform and field changes made since the last step.
    static void SyncTransforms();
    // Changes whenever a solid collider on one of these layers is switched on or off or changes
    // layer; compare two readings to notice (navigation rebuilds on it).
    static uint64_t ColliderChangeCount(LayerMask layers);
};

} // namespace engine
