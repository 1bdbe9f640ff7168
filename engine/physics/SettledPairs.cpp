/*
 * Stands in for Bullet's near callback and leaves out narrowphase runs that would repeat the last
 * result. Process keeps a record per collision algorithm with the state of both sides: the first
 * run stores it, a later run with unmoved sides compares the manifolds before and after, and once
 * they match the pair is skipped. EndStep has to follow each step's pairs, because it drops
 * records that were not stamped in that step.
 */
#include "engine/physics/SettledPairs.h"

#include <algorithm>
#include <cstring>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/BodyBinding.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// Compares bits, so 0 and -0 count as different; the fourth float is padding and is left out.
bool SameVector(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

// Everything of a point that Bullet's next run or anyone reading the manifold looks at; the age
// counter and the solver's impulses (never set on a pair without response) are left out.
bool SamePoint(const btManifoldPoint& a, const btManifoldPoint& b) {
    return SameVector(a.m_localPointA, b.m_localPointA) && SameVector(a.m_localPointB, b.m_localPointB) &&
           SameVector(a.m_positionWorldOnA, b.m_positionWorldOnA) &&
           SameVector(a.m_positionWorldOnB, b.m_positionWorldOnB) &&
           SameVector(a.m_normalWorldOnB, b.m_normalWorldOnB) &&
           SameBits(a.m_distance1, b.m_distance1) && a.m_partId0 == b.m_partId0 &&
           a.m_partId1 == b.m_partId1 && a.m_index0 == b.m_index0 && a.m_index1 == b.m_index1 &&
           a.m_contactPointFlags == b.m_contactPointFlags;
}

} // namespace

void SettledPairs::Process(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    btCollisionAlgorithm* algorithm = pair.m_algorithm;
    // Only pairs that already have an algorithm, run discretely, and collide without response can
    // be skipped. The rest go straight to Bullet, since the solver needs fresh manifolds for a
    // response.
    if (algorithm == nullptr || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE ||
        !dispatcher.needsCollision(object0, object1) || dispatcher.needsResponse(object0, object1)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        if (algorithm == nullptr && pair.m_algorithm != nullptr) {
            // A new algorithm, possibly where a dropped one lived: nothing about it is known yet.
            records_.erase(pair.m_algorithm);
        }
        return;
    }
    const Side a = SideOf(*object0);
    const Side b = SideOf(*object1);
    auto [entry, fresh] = records_.try_emplace(algorithm);
    Record& record = entry->second;
    const bool unmoved = !fresh && Same(record.a, a) && Same(record.b, b);
    // Stamped before any return below, so that a skipped pair also survives EndStep.
    record.step = step_;
    // Any change to a side starts over: this run may alter the manifolds, so the earliest step
    // that can settle the pair is the next one.
    if (!unmoved) {
        record.a = a;
        record.b = b;
        record.settled = false;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (record.settled) {
        ++skipped_;
        return;
    }
    // If the points still differ after this run, the pair stays unsettled and is compared again
    // next step.
    Capture(*algorithm, before_);
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    Capture(*algorithm, after_);
    record.settled = Same(before_, after_);
}

void SettledPairs::EndStep() {
    // A dropped algorithm's address can be reused, so a stale record must not outlive the step in
    // which its pair went unmet.
    std::erase_if(records_, [this](const auto& entry) { return entry.second.step != step_; });
    ++step_;
    skippedLastStep_ = skipped_;
    skipped_ = 0;
}

void SettledPairs::Capture(btCollisionAlgorithm& algorithm, Snapshot& snapshot) {
    snapshot.manifolds.clear();
    snapshot.points.clear();
    scratch_.resize(0);
    algorithm.getAllContactManifolds(scratch_);
    for (int i = 0; i < scratch_.size(); ++i) {
        const btPersistentManifold& manifold = *scratch_[i];
        snapshot.manifolds.emplace_back(&manifold, manifold.getNumContacts());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            snapshot.points.push_back(manifold.getContactPoint(j));
        }
    }
}

bool SettledPairs::Same(const Snapshot& x, const Snapshot& y) {
    // Manifold pointers and point counts are compared first, so the flat point lists divide among
    // the manifolds in the same way.
    return x.manifolds == y.manifolds && std::equal(x.points.begin(), x.points.end(), y.points.begin(),
                                                      y.points.end(), SamePoint);
}

SettledPairs::Side SettledPairs::SideOf(const btCollisionObject& object) {
    Side side;
    side.object = &object;
    side.shape = object.getCollisionShape();
    // The user pointer is a BodyBinding only under this index; other objects keep childPoses at 0.
    if (object.getUserIndex() == BodyBinding::kUserIndex) {
        side.childPoses = static_cast<const BodyBinding*>(object.getUserPointer())->childPoses;
    }
    side.world = object.getWorldTransform();
    return side;
}

bool SettledPairs::Same(const Side& x, const Side& y) {
    return x.object == y.object && x.shape == y.shape && x.childPoses == y.childPoses &&
           SameBits(x.world, y.world);
}

} // namespace engine
