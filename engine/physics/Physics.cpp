/*
 * Answers the static physics calls of game code by forwarding them to the current PhysicsWorld,
 * with a fallback for each when there is no world. Ray queries go through CastRay, which collects
 * raw Bullet hits, and MakeHit, which turns them into RaycastHit values. Sphere queries take
 * candidates from the query grid and test each one exactly. Settings are parsed in full first and
 * then applied through the same setters that game code uses.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryGrid.h"
#include "engine/physics/RayCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereOverlap.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bullet needs a finite ray; nothing in a level is this far away.
constexpr float kLongestRay = 1.0e6f;

// Kept outside the world, so the setting can be read and changed while no world exists.
bool gQueriesHitTriggers = true;

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && gQueriesHitTriggers);
}

// Shared by the single and the all-hits ray queries. It hands back the clamped ray length because
// Bullet reports hits as fractions of it, and MakeHit needs the same length to get distances back.
std::vector<RayCollector::Hit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask mask, QueryTriggerInteraction triggers, bool all,
                                       float& length) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    const Vector3 unit = direction.normalized();
    // An infinite maxDistance becomes kLongestRay here, which keeps the end point finite.
    length = std::min(maxDistance, kLongestRay);
    // The negated comparison also turns away a NaN length, which a plain length <= 0 would let
    // through.
    if (world == nullptr || unit == Vector3::zero() || !(length > 0.0f)) {
        return {};
    }
    world->Flush();
    RayCollector collector(mask, HitsTriggers(triggers), all);
    world->dynamics().rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    return collector.hits();
}

// With a length of 40, a fraction of 0.25 gives a distance of 10. The direction is normalized
// again, so the caller's vector length has no effect on the point.
RaycastHit MakeHit(const RayCollector::Hit& found, const Vector3& origin, const Vector3& direction,
                   float length) {
    RaycastHit hit;
    hit.distance = found.fraction * length;
    hit.point = origin + direction.normalized() * hit.distance;
    hit.normal = FromBullet(found.normal);
    hit.collider = found.collider;
    Rigidbody* body = found.collider->attachedRigidbody();
    hit.rigidbody = body;
    // For a collider attached to a rigid body this is the body's transform, which may belong to a
    // parent of the collider's object.
    hit.transform = body != nullptr ? body->transform() : found.collider->transform();
    return hit;
}

} // namespace

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    PhysicsWorld* world = PhysicsWorld::Instance();
    // Rejects negative and NaN radii; a radius of zero is still a valid query.
    if (world == nullptr || !(radius >= 0.0f)) {
        return found;
    }
    const bool withTriggers = HitsTriggers(triggers);
    // Reused between calls to save allocations, so this function must not run on two threads at
    // once. The entries are used only within the call that collected them.
    static std::vector<const QueryGrid::Entry*> candidates;
    candidates.clear();
    const btVector3 middle = ToBullet(center);
    const btVector3 reach(radius, radius, radius);
    // The grid is asked for the box around the sphere, which is only a rough filter. With radius
    // 1, a point at the box corner lies about 1.73 from the middle, so the exact test below has to
    // drop it.
    world->grid().Collect(middle - reach, middle + reach, mask.value, withTriggers, candidates);
    found.reserve(candidates.size());
    for (const QueryGrid::Entry* entry : candidates) {
        if (SphereOverlap::Test(*entry->shape, entry->pose, middle, radius)) {
            found.push_back(entry->collider);
        }
    }
    // Sorting by serial makes the result independent of the order in which the grid yields its
    // entries.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    float length = 0.0f;
    const std::vector<RayCollector::Hit> hits =
        CastRay(origin, direction, maxDistance, mask, triggers, false, length);
    if (hits.empty()) {
        return false;
    }
    // The caller's hit is written only on success and keeps its old contents on a miss.
    hit = MakeHit(hits.front(), origin, direction, length);
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    float length = 0.0f;
    std::vector<RayCollector::Hit> hits =
        CastRay(origin, direction, maxDistance, mask, triggers, true, length);
    // Bullet reports hits in no useful order. Equal fractions fall back to the serial, so two
    // colliders touched at the same distance come out in the same order every time.
    std::sort(hits.begin(), hits.end(), [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction
                                        : a.collider->serial() < b.collider->serial();
    });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const RayCollector::Hit& found : hits) {
        out.push_back(MakeHit(found, origin, direction, length));
    }
    return out;
}

// Gives the default gravity while no world exists; SetGravity has no effect then.
Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->SetGravity(gravity);
    }
}

bool Physics::queriesHitTriggers() {
    return gQueriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    gQueriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    // Collides and ignore are opposites, so when they differ the pair is already in the wanted
    // state and RulesChanged can be skipped.
    if (world == nullptr || world->rules().matrix().Collides(layerA, layerB) != ignore) {
        return;
    }
    world->rules().matrix().SetCollides(layerA, layerB, !ignore);
    world->RulesChanged();
}

// A layer outside 0..31 counts as ignored when a world exists, because the matrix never lets it
// collide. Without a world nothing is ignored.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr && !world->rules().matrix().Collides(layerA, layerB);
}

const LayerCollisionMatrix& Physics::layerCollisionMatrix() {
    // Stands in when there is no world and has every pair colliding. Being static, it stays valid
    // for the reference returned.
    static const LayerCollisionMatrix everything;
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr ? world->rules().matrix() : everything;
}

void Physics::SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    // Setting an equal matrix costs only the comparison and does not trigger RulesChanged.
    if (world == nullptr || world->rules().matrix() == matrix) {
        return;
    }
    world->rules().matrix() = matrix;
    world->RulesChanged();
}

// Unlike a change to the collision matrix, this does not call RulesChanged.
void Physics::SetLayersPush(int layerA, int layerB, bool push) {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->rules().pushes().SetCollides(layerA, layerB, push);
    }
}

bool Physics::LayersPush(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world == nullptr || world->rules().pushes().Collides(layerA, layerB);
}

const LayerCollisionMatrix& Physics::layerPushMatrix() {
    static const LayerCollisionMatrix everything;
    PhysicsWorld* world = PhysicsWorld::Instance();
    return world != nullptr ? world->rules().pushes() : everything;
}

// Asked at every step, so no pair needs filtering again.
void Physics::SetLayerPushMatrix(const LayerCollisionMatrix& matrix) {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->rules().pushes() = matrix;
    }
}

// Covers only the reading of the file; parsing and applying are left to ApplySettingsText, with
// the path as the label for messages.
bool Physics::LoadSettings(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the physics settings file";
        Log::Error(error);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ApplySettingsText(text.str(), file.string(), error);
}

bool Physics::ApplySettingsText(const std::string& text, const std::string& fileLabel, std::string& error) {
    // Parsing fills a local object, so a refused text leaves the layer names, matrices and gravity
    // as they were.
    PhysicsSettings settings;
    if (!PhysicsSettings::Parse(text, fileLabel, settings, error)) {
        Log::Error("physics settings refused:\n" + error);
        return false;
    }
    // Names are reset first so that those from earlier settings do not linger on layers the new
    // text leaves unnamed.
    Layers::ResetNames();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (!settings.layerNames[layer].empty()) {
            Layers::SetName(layer, settings.layerNames[layer]);
        }
    }
    // These three setters need a world, whereas the layer names above are applied without one.
    SetLayerCollisionMatrix(settings.matrix);
    SetLayerPushMatrix(settings.pushes);
    SetGravity(settings.gravity);
    error.clear();
    return true;
}

void Physics::Simulate(float seconds) {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->Step(seconds);
    }
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Instance()) {
        world->SyncTransforms();
    }
}

// Sums the version of each selected layer: versions 4 and 7 give 11, and one more change on either
// gives 12. Two readings can be compared only if they use the same mask. Without a world the
// result is 0.
uint64_t Physics::ColliderChangeCount(LayerMask layers) {
    const PhysicsWorld* world = PhysicsWorld::Instance();
    uint64_t count = 0;
    for (int layer = 0; world != nullptr && layer < Layers::kCount; ++layer) {
        if (layers.Contains(layer)) {
            count += world->layerVersion(layer);
        }
    }
    return count;
}

} // namespace engine
