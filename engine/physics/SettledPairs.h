#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>
#include <LinearMath/btTransform.h>

class btCollisionObject;
class btCollisionShape;
class btPersistentManifold;

namespace engine {

// Bullet runs the narrowphase of every broadphase pair in every step. A pair that only touches
// (no contact response, so the solver never reads its manifolds) and whose two sides kept their
// pose, shape and children's places bit for bit computes the same thing each time: its
// algorithms are made and dropped on the first run, and from then on only the points' age
// counters move, which nothing reads. The points themselves can still change on a second run (a
// point added and dropped again by the same refresh evicts a neighbour), so a pair counts as
// settled only once a run has been seen to leave every one of its manifolds exactly as it found
// them. A settled pair is not run again until a side moves, changes shape or leaves. Internal to
// the physics module.
class SettledPairs {
public:
    // What Bullet's near callback does for the pair, unless the pair is settled.
    void Process(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // Forgets the pairs not met since the last call (Bullet has dropped them).
    void EndStep();

    size_t skippedLastStep() const { return skippedLastStep_; }

private:
    struct Side {
        const btCollisionObject* object = nullptr;
        const btCollisionShape* shape = nullptr;
        uint64_t childPoses = 0; // of a body's compound: see BodyBinding
        btTransform world;
    };
    struct Record {
        Side a;
        Side b;
        uint32_t step = 0;
        bool settled = false;
    };
    // A pair's manifolds (each with its point count) and their points, in Bullet's order.
    struct Snapshot {
        std::vector<std::pair<const btPersistentManifold*, int>> manifolds;
        std::vector<btManifoldPoint> points;
    };

    void Capture(btCollisionAlgorithm& algorithm, Snapshot& snapshot);
    static bool Same(const Snapshot& x, const Snapshot& y);
    static Side SideOf(const btCollisionObject& object);
    static bool Same(const Side& x, const Side& y);

    std::unordered_map<const btCollisionAlgorithm*, Record> records_;
    uint32_t step_ = 1;
    size_t skipped_ = 0; // in the step under way
    size_t skippedLastStep_ = 0;
    btManifoldArray scratch_;
    Snapshot before_;
    Snapshot after_;
};

} // namespace engine
