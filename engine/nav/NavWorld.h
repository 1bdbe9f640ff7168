#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtNavMeshParams;

namespace engine {

class NavMeshAgent;
class NavTileBuilder;

// The navigation mesh (Detour, in tiles), its query object and the crowd that moves the agents.
// Internal to the navigation module; NavMesh and NavMeshAgent are its public faces.
class NavWorld {
public:
    // Null once the process is shutting down.
    static NavWorld* Instance();
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    bool Build(const NavMeshBuildSettings& settings);
    bool Rebuild();
    void Clear();
    bool hasMesh() const { return mesh_ != nullptr; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int tileCount() const;
    // True when the last full build loaded its tiles from the stored meshes instead of Recast.
    bool loadedStoredMesh() const { return loadedStored_; }
    // Every tile's reference and bytes (its data with Detour's links), slot by slot: two meshes
    // agents move alike on give the same bytes.
    std::vector<unsigned char> MeshBytes() const;

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void ResetPath(NavMeshAgent& agent);
    bool pathPending(const NavMeshAgent& agent) const;
    bool hasPath(const NavMeshAgent& agent) const;
    float remainingDistance(const NavMeshAgent& agent) const;
    Vector3 velocity(const NavMeshAgent& agent) const;
    bool isOnNavMesh(const NavMeshAgent& agent) const;

    // One frame: rebuild if blocking colliders changed, then move every agent.
    void Update(float seconds);

    // Checks that the agent list, the crowd and the mesh agree; a failed check is a bug here and
    // asserts. Tests call it after every step.
    void Validate() const;

private:
    struct Deleters {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
        void operator()(dtCrowd* crowd) const;
    };

    bool BuildAll();
    // Builds one tile and adds it to the mesh; a tile Detour refuses is logged by name and freed.
    // Null when the tile is empty or Detour refused it.
    const unsigned char* BuildTile(const NavTileBuilder& builder, int tileX, int tileY,
                                   std::vector<unsigned char>* copy = nullptr);
    bool InitMesh(const dtNavMeshParams& params);
    // Adds stored tiles in their order; false (nothing half-added left) when one does not fit.
    bool AddStoredTiles(std::vector<NavMeshCache::Tile>& tiles);
    void DropMesh();
    void ResetCrowd();
    void Place(NavMeshAgent& agent, const Vector3& position);
    void Unplace(NavMeshAgent& agent);
    void SendParameters(NavMeshAgent& agent, bool force);
    void FollowTransform(NavMeshAgent& agent);
    void Apply(NavMeshAgent& agent, float seconds);
    bool Nearest(const Vector3& source, float maxDistance, const dtQueryFilter& filter, unsigned int& ref,
                 Vector3& point) const;
    uint64_t WatchedChanges() const;

    NavMeshBuildSettings settings_;
    bool hasSettings_ = false;
    NavGeometry geometry_;
    float origin_[3] = {0.0f, 0.0f, 0.0f};
    float tileWidth_ = 0.0f;
    int tilesX_ = 0;
    int tilesY_ = 0;
    uint64_t watchedChanges_ = 0;
    bool loadedStored_ = false;
    std::unique_ptr<dtNavMesh, Deleters> mesh_;
    std::unique_ptr<dtNavMeshQuery, Deleters> query_;
    std::unique_ptr<dtCrowd, Deleters> crowd_;
    int crowdCapacity_ = 0;
    std::vector<NavMeshAgent*> agents_;
};

} // namespace engine
