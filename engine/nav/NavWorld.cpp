/*
 * Owns the Detour mesh, the query object and the crowd, and moves the agents over them. A build
 * collects the colliders, fills the mesh from stored or newly built tiles, then sets up the query
 * and the crowd, which both point into the mesh. Each update first rebuilds changed tiles, then
 * carries outside moves and new parameters into the crowd, steps it and writes the results back to
 * the transforms. An agent is tied to the crowd by crowdIndex_, negative when it has no place; its
 * wish to go somewhere lives in requested_ and destination_, which outlast a crowd and let a new
 * one take up the journey.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTileBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace engine {

// Detour can be compiled with 64-bit references (DT_POLYREF64). Those would not fit the unsigned
// int that Nearest hands out, nor the 22-bit budget used in BuildAll.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "NavWorld passes polygon references as unsigned int");

namespace {

// Set and cleared by the world's constructor and destructor. As a plain bool it can still be read
// after the world has been destroyed.
bool gAlive = false;

// When a search reaches one of these limits, the path keeps the part found and WarnLimited reports
// it.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 64;
constexpr int kFirstCrowdCapacity = 128;
// Crowd neighbourhoods and placement boxes are sized from this.
constexpr float kMinCrowdRadius = 2.0f;
// An agent this close to its goal counts as arrived even with a stopping distance of 0: the crowd
// slows down towards the goal and would otherwise creep for a long time.
constexpr float kArrivalTolerance = 0.05f;
constexpr float kStallSpeed = 0.02f; // units/s
// A transform moved by more than this many agent radii places the agent anew instead of dragging it.
constexpr float kDragRadii = 4.0f;
// Detour polygon references leave at least 10 of their 32 bits for the salt.
constexpr int kTileAndPolyBits = 22;

void Copy(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// Rounds up: 0 and 1 give 1, 5 gives 8. The value must not exceed 2^31, the largest power an
// unsigned int holds.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) {
        p <<= 1;
    }
    return p;
}

// The bits needed to number v things, rounded up: 8 gives 3, and so does 5.
int Log2(unsigned int v) {
    int bits = 0;
    while ((1u << bits) < v) {
        ++bits;
    }
    return bits;
}

// What went wrong, in Detour's own terms.
std::string StatusText(dtStatus status) {
    // Several detail bits can be set at once and are joined with commas; a status with none of
    // those listed reads as a plain failure.
    std::string text;
    const auto add = [&text, status](unsigned int bit, const char* what) {
        if (dtStatusDetail(status, bit)) {
            text += text.empty() ? what : std::string(", ") + what;
        }
    };
    add(DT_WRONG_MAGIC, "not tile data");
    add(DT_WRONG_VERSION, "tile data of another version");
    add(DT_OUT_OF_MEMORY, "out of memory");
    add(DT_INVALID_PARAM, "a tile is already there or the data is invalid");
    add(DT_BUFFER_TOO_SMALL, "result buffer too small");
    add(DT_OUT_OF_NODES, "out of search nodes");
    add(DT_PARTIAL_RESULT, "partial result");
    add(DT_ALREADY_OCCUPIED, "tile slot already occupied");
    return text.empty() ? "failed" : text;
}

// A search that hits a limit keeps what it found; each limit is named once, so a level that needs
// larger ones is noticed without flooding the log.
void WarnLimited(dtStatus status) {
    // Holds the limit bits reported so far, for the whole process. After a first warning about
    // nodes, a status with both bits set names only the full buffer.
    static dtStatus warned = 0;
    const dtStatus fresh = status & (DT_OUT_OF_NODES | DT_BUFFER_TOO_SMALL) & ~warned;
    if (fresh == 0) {
        return;
    }
    warned |= fresh;
    Log::Warning("NavMesh: a path search hit a limit (" + StatusText(fresh) + "); it keeps the part it found");
}

// Area n passes when bit n of the mask is set, because NavTileBuilder gives its polygons the flag
// 1 << n. Flags are 16 bits wide, so higher mask bits are cut off: a mask of -1 lets all areas
// through, 0 none.
dtQueryFilter AreaFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
    return filter;
}

float PathLength(const Vector3& from, const float* corners, int count) {
    float length = 0.0f;
    Vector3 previous = from;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&corners[i * 3]);
        length += Vector3::Distance(previous, corner);
        previous = corner;
    }
    return length;
}

} // namespace

// Detour's objects come from its own allocator and must go back through its free functions, not
// through delete.
void NavWorld::Deleters::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavWorld::Deleters::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void NavWorld::Deleters::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// The world is created on the first call and destroyed with the other statics at exit. Calls after
// that get null, so callers that may run late have to check.
NavWorld* NavWorld::Instance() {
    static NavWorld world;
    return gAlive ? &world : nullptr;
}

NavWorld::NavWorld() {
    gAlive = true;
}

NavWorld::~NavWorld() {
    gAlive = false;
}

// The count covers both layer masks joined, so a change to ground or to an obstacle shows alike.
// It is only compared for being different, in Update.
uint64_t NavWorld::WatchedChanges() const {
    return Physics::ColliderChangeCount(
        LayerMask{settings_.walkableLayers.value | settings_.obstacleLayers.value});
}

bool NavWorld::Build(const NavMeshBuildSettings& settings) {
    settings_ = settings;
    hasSettings_ = true;
    geometry_ = NavGeometry::Collect(settings_);
    // Recorded along with the geometry it belongs to, even if the build then fails. The settings
    // are kept too, so a later Rebuild can try again with them.
    watchedChanges_ = WatchedChanges();
    return BuildAll();
}

// Starts from nothing: the old mesh is gone even when this fails. A tile that cannot be built is
// left out and the others go on. True means the mesh and the queries are ready; a crowd that could
// not be set up is only logged.
bool NavWorld::BuildAll() {
    DropMesh();
    loadedStored_ = false;
    if (geometry_.empty()) {
        Log::Warning("NavMesh: no box or mesh collider on the walkable layers; the navigation mesh is empty");
        return false;
    }
    const Vector3 low = geometry_.bounds.min();
    const Vector3 size = geometry_.bounds.size();
    // The low corner of the geometry is the corner of tile (0, 0). It is kept because Rebuild
    // replaces tiles on this same grid.
    Copy(low, origin_);
    NavTileBuilder builder(settings_, geometry_, origin_);
    tileWidth_ = builder.tileWorldSize();
    // Rounded up so that the last tile covers the far edge: 40 units in tiles of 16 need 3. A
    // level without extent on an axis still gets one tile.
    tilesX_ = std::max(1, static_cast<int>(std::ceil(size.x / tileWidth_)));
    tilesY_ = std::max(1, static_cast<int>(std::ceil(size.z / tileWidth_)));
    // Tiles and polygons share the 22 bits of a reference. 20 tiles round up to 32 and take 5
    // bits, which leaves 17, or 131072 polygons per tile. At least 8 bits stay for polygons, so 14
    // bits, or 16384 tiles, is the most a level can have.
    const unsigned int tiles = NextPow2(static_cast<unsigned int>(tilesX_ * tilesY_));
    const int tileBits = Log2(tiles);
    if (tileBits > kTileAndPolyBits - 8) {
        Log::Error("NavMesh: the level needs " + std::to_string(tilesX_ * tilesY_) +
                   " tiles, more than a navigation mesh can hold; raise tileSize or cellSize");
        return false;
    }
    dtNavMeshParams params{};
    Copy(low, params.orig);
    params.tileWidth = tileWidth_;
    params.tileHeight = tileWidth_;
    params.maxTiles = static_cast<int>(tiles);
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    if (!InitMesh(params)) {
        return false;
    }
    // Loading the stored tiles in their order gives the mesh the built one would be, byte for byte.
    const uint64_t key = NavMeshCache::enabled() ? NavMeshCache::Key(settings_, geometry_, builder) : 0;
    std::optional<std::vector<NavMeshCache::Tile>> stored = NavMeshCache::Load(key, params.maxPolys);
    if (stored && AddStoredTiles(*stored)) {
        loadedStored_ = true;
    } else {
        // Stored tiles go in one by one, so a refusal can leave some of them in the mesh. A fresh
        // one is needed before building, since BuildTile expects empty cells.
        if (stored && !InitMesh(params)) {
            return false;
        }
        std::vector<NavMeshCache::Tile> built;
        // Copies of the tiles are only worth their memory when there is a folder to write to; a
        // baked folder alone does not count.
        const bool keep = !NavMeshCache::folder().empty();
        for (int y = 0; y < tilesY_; ++y) {
            for (int x = 0; x < tilesX_; ++x) {
                NavMeshCache::Tile tile{x, y, {}};
                // Cells without walkable ground give null and are not kept, so a stored list may
                // have gaps in the grid.
                if (BuildTile(builder, x, y, keep ? &tile.data : nullptr) != nullptr && keep) {
                    built.push_back(std::move(tile));
                }
            }
        }
        NavMeshCache::Store(key, built);
    }
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        Log::Error("NavMesh: could not set up navigation queries");
        DropMesh();
        return false;
    }
    // Comes last: placing agents and asking for their paths again uses both the mesh and the
    // query.
    ResetCrowd();
    return true;
}

// Replaces the mesh object outright. Call it only while there is no query or crowd, as both hold
// plain pointers to the mesh.
bool NavWorld::InitMesh(const dtNavMeshParams& params) {
    mesh_.reset(dtAllocNavMesh());
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        Log::Error("NavMesh: could not set up the navigation mesh");
        mesh_.reset();
        return false;
    }
    return true;
}

// The whole list is checked before the first tile is added, so a misfit leaves the mesh untouched.
// A failure in the second loop leaves it partly filled, and the caller has to start it anew.
bool NavWorld::AddStoredTiles(std::vector<NavMeshCache::Tile>& tiles) {
    // The build adds tiles row by row; stored ones must come in that order, inside the grid.
    int previous = -1;
    for (const NavMeshCache::Tile& tile : tiles) {
        // On a grid 3 wide, tile (2, 0) has index 2 and (0, 1) has 3. The index must rise
        // strictly, which also turns away a cell listed twice.
        const int index = tile.y * tilesX_ + tile.x;
        if (tile.x < 0 || tile.x >= tilesX_ || tile.y < 0 || tile.y >= tilesY_ || index <= previous) {
            Log::Warning("NavMesh: the stored mesh does not fit this level's tile grid; rebuilding it");
            return false;
        }
        previous = index;
    }
    for (NavMeshCache::Tile& tile : tiles) {
        const int size = static_cast<int>(tile.data.size());
        // With DT_TILE_FREE_DATA the mesh takes the buffer over and releases it with dtFree, so
        // the bytes must sit in Detour's memory and not in the vector's.
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.data.size(), DT_ALLOC_PERM));
        if (data == nullptr) {
            Log::Error("NavMesh: out of memory for the stored mesh; rebuilding it");
            return false;
        }
        std::memcpy(data, tile.data.data(), tile.data.size());
        // The swap gives the memory back at once, where clear would keep it, so no more than one
        // tile exists twice. The list is used up by this, even if a later tile fails.
        std::vector<unsigned char>().swap(tile.data);
        const dtStatus status = mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
        if (dtStatusFailed(status)) {
            // A refused tile has not been taken over, so its buffer is still ours to free.
            dtFree(data);
            Log::Warning("NavMesh: a stored tile was refused (" + StatusText(status) +
                         "); rebuilding the mesh");
            return false;
        }
    }
    return true;
}

// Returns the data now owned by the mesh, valid until the tile is removed, or null when the cell
// stays empty. Go by the result and not by the copy, which is also filled when Detour then refuses
// the tile.
const unsigned char* NavWorld::BuildTile(const NavTileBuilder& builder, int tileX, int tileY,
                                         std::vector<unsigned char>* copy) {
    LL_ASSERT(mesh_->getTileAt(tileX, tileY, 0) == nullptr, "a tile is built over one still in the mesh");
    const NavTileBuilder::TileData tile = builder.Build(tileX, tileY);
    if (tile.data == nullptr) {
        return nullptr;
    }
    if (copy != nullptr) {
        // Detour writes its links into the data it is given; the copy is the data as built.
        copy->assign(tile.data, tile.data + tile.size);
    }
    const dtStatus status = mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) {
        dtFree(tile.data);
        Log::Error(builder.TileName(tileX, tileY) + " could not be added to the navigation mesh (" +
                   StatusText(status) + "); agents cannot walk there");
        return nullptr;
    }
    return tile.data;
}

// Collects the colliders again and replaces only the tiles near a change, as long as the level
// still fits the old grid; otherwise everything is built anew. Without an earlier Build it does
// nothing and returns false. Tiles replaced one by one are not written to the cache; only BuildAll
// stores a mesh.
bool NavWorld::Rebuild() {
    if (!hasSettings_) {
        return false;
    }
    NavGeometry now = NavGeometry::Collect(settings_);
    watchedChanges_ = WatchedChanges();
    // The box is flat at the height of the origin, as only its x and z are read.
    const Bounds grid = Bounds::FromMinMax(
        ToVector(origin_), ToVector(origin_) + Vector3(tileWidth_ * static_cast<float>(tilesX_), 0.0f,
                                                       tileWidth_ * static_cast<float>(tilesY_)));
    // The grid may be larger than the level, but the heights must match exactly: NavTileBuilder
    // takes the bottom and top of its voxels from them, and new tiles have to line up with the
    // kept ones.
    const bool fits = !now.empty() && now.bounds.min().x >= grid.min().x &&
                      now.bounds.min().z >= grid.min().z && now.bounds.max().x <= grid.max().x &&
                      now.bounds.max().z <= grid.max().z && now.bounds.min().y == geometry_.bounds.min().y &&
                      now.bounds.max().y == geometry_.bounds.max().y;
    if (!mesh_ || !fits) {
        geometry_ = std::move(now);
        return BuildAll();
    }
    // The order counts: the comparison needs the old and the new geometry side by side, while the
    // builder below refers to geometry_ and must find the new one there.
    const std::vector<Bounds> changes = NavGeometry::Changes(geometry_, now);
    geometry_ = std::move(now);
    if (changes.empty()) {
        return true;
    }
    // A change reaches as far as the tile borders Recast reads around each tile.
    NavTileBuilder builder(settings_, geometry_, origin_);
    // Always wider than the builder's rim, which is the radius rounded up to cells plus 3. Radius
    // 0.6 with cells of 0.25 gives a rim of 6 cells, or 1.5, and a reach of 1.6.
    const float reach = settings_.agentRadius + 4.0f * builder.cellSize();
    std::vector<char> dirty(static_cast<size_t>(tilesX_ * tilesY_), 0);
    for (const Bounds& change : changes) {
        // With tiles of 16 from 0, a change at x 15 to 15.5 and a reach of 1.6 covers 13.4 to
        // 17.1, so tiles 0 and 1 are marked. Rounding down instead of towards zero puts a change
        // left of the grid at -1, and the clamped range is then empty.
        const int x0 =
            std::max(0, static_cast<int>(std::floor((change.min().x - reach - origin_[0]) / tileWidth_)));
        const int x1 = std::min(
            tilesX_ - 1, static_cast<int>(std::floor((change.max().x + reach - origin_[0]) / tileWidth_)));
        const int y0 =
            std::max(0, static_cast<int>(std::floor((change.min().z - reach - origin_[2]) / tileWidth_)));
        const int y1 = std::min(
            tilesY_ - 1, static_cast<int>(std::floor((change.max().z + reach - origin_[2]) / tileWidth_)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                dirty[static_cast<size_t>(y * tilesX_ + x)] = 1;
            }
        }
    }
    for (int y = 0; y < tilesY_; ++y) {
        for (int x = 0; x < tilesX_; ++x) {
            if (dirty[static_cast<size_t>(y * tilesX_ + x)] == 0) {
                continue;
            }
            if (const dtTileRef old = mesh_->getTileRefAt(x, y, 0); old != 0) {
                // Detour holds one tile per cell and layer, so the old one goes first; its buffer
                // is freed by the mesh. References to its polygons turn invalid, which the crowd
                // notices on its next step and replans.
                mesh_->removeTile(old, nullptr, nullptr);
            }
            BuildTile(builder, x, y);
        }
    }
    // Agents that were off the mesh may stand on the new polygons.
    for (NavMeshAgent* agent : agents_) {
        if (!isOnNavMesh(*agent)) {
            Unplace(*agent);
            Place(*agent, agent->transform()->position());
        }
    }
    return true;
}

// Forgets the settings too, so Rebuild has no effect until the next Build. Agents stay listed and
// get their places back then.
void NavWorld::Clear() {
    hasSettings_ = false;
    geometry_ = NavGeometry();
    DropMesh();
}

// The crowd and the query point into the mesh, so the mesh goes last. Agents lose their index,
// which would mean nothing in another crowd, but keep their request for ResetCrowd to send again.
void NavWorld::DropMesh() {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
    }
    crowd_.reset();
    crowdCapacity_ = 0;
    query_.reset();
    mesh_.reset();
    tilesX_ = tilesY_ = 0;
}

int NavWorld::tileCount() const {
    if (!mesh_) {
        return 0;
    }
    // The const reference picks Detour's public getTile; the overload for a mesh that is not const
    // is private. A slot without a header is free.
    const dtNavMesh& mesh = *mesh_;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        count += tile != nullptr && tile->header != nullptr ? 1 : 0;
    }
    return count;
}

// Each tile in use adds its reference and then its data, in slot order. The reference holds the
// slot and its salt, and the data holds the links Detour wrote, so two meshes match only if their
// tiles went in alike.
std::vector<unsigned char> NavWorld::MeshBytes() const {
    std::vector<unsigned char> bytes;
    if (!mesh_) {
        return bytes;
    }
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        const dtTileRef ref = mesh.getTileRef(tile);
        const auto* raw = reinterpret_cast<const unsigned char*>(&ref);
        bytes.insert(bytes.end(), raw, raw + sizeof(ref));
        bytes.insert(bytes.end(), tile->data, tile->data + tile->dataSize);
    }
    return bytes;
}

// Searches a box around the source that starts at 2 and grows fourfold, which keeps the common
// near case cheap: with a limit of 100 it tries 2, 8, 32 and 100. Use ref and point only on true,
// since a find beyond maxDistance fills them in and still returns false.
bool NavWorld::Nearest(const Vector3& source, float maxDistance, const dtQueryFilter& filter,
                       unsigned int& ref, Vector3& point) const {
    ref = 0;
    if (!query_) {
        return false;
    }
    // The widest box ever needed reaches every corner of the mesh from the source.
    const Vector3 low = geometry_.bounds.min();
    const Vector3 high = geometry_.bounds.max() + Vector3(0.0f, settings_.agentHeight, 0.0f);
    const float cover =
        std::max({std::abs(source.x - low.x), std::abs(source.x - high.x), std::abs(source.y - low.y),
                  std::abs(source.y - high.y), std::abs(source.z - low.z), std::abs(source.z - high.z)});
    // Turns even an infinite maxDistance into a box of finite size, so the loop below comes to an
    // end.
    const float limit = std::min(maxDistance, cover + 1.0f);
    float center[3];
    Copy(source, center);
    float reach = std::min(limit, 2.0f);
    while (true) {
        const float extents[3] = {reach, reach, reach};
        float nearest[3];
        dtPolyRef found = 0;
        query_->findNearestPoly(center, extents, &filter, &found, nearest);
        if (found != 0) {
            // Something nearer may lie just outside the box (its corners reach further than its
            // sides); one more look with the found distance settles it.
            const float distance = Vector3::Distance(source, ToVector(nearest));
            // A find nearer than the box's sides cannot be beaten from outside. One at (1.9, 0,
            // 1.9) in a box of 2 is 2.69 away, though, and a polygon at 2.1 straight along x would
            // have been missed, so a box of 2.69 is searched next.
            if (distance < reach) {
                ref = found;
                point = ToVector(nearest);
                return distance <= maxDistance;
            }
            const float exact[3] = {distance, distance, distance};
            query_->findNearestPoly(center, exact, &filter, &found, nearest);
            ref = found;
            point = ToVector(nearest);
            // The box reaches further at its corners than maxDistance, hence the last test on the
            // straight distance.
            return found != 0 && Vector3::Distance(source, point) <= maxDistance;
        }
        if (reach >= limit) {
            return false;
        }
        reach = std::min(limit, reach * 4.0f);
    }
}

bool NavWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit();
    const dtQueryFilter filter = AreaFilter(areaMask);
    unsigned int ref = 0;
    Vector3 point;
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0.0f) || !Nearest(source, maxDistance, filter, ref, point)) {
        hit.position = Vector3(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::infinity());
        hit.distance = std::numeric_limits<float>::infinity();
        return false;
    }
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit.position = point;
    hit.normal = Vector3::up();
    hit.distance = Vector3::Distance(source, point);
    // Uses the same bits as the area masks: area 0 gives 1, so the result can be passed back in as
    // a mask.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

// Works in two stages: findPath gives the chain of polygons from start to goal, and
// findStraightPath pulls it tight into corners. The result is reset first, so a false return
// leaves it without corners and PathInvalid.
bool NavWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                             NavMeshPath& path) const {
    path = NavMeshPath();
    const dtQueryFilter filter = AreaFilter(areaMask);
    unsigned int startRef = 0;
    unsigned int endRef = 0;
    Vector3 start;
    Vector3 end;
    // The start has to be near the mesh, while the target may be any distance away and is moved to
    // the nearest point. Height 1.8 and radius 0.5 allow 2 units for the start.
    const float startReach = std::max(settings_.agentHeight, 4.0f * settings_.agentRadius);
    if (!Nearest(source, startReach, filter, startRef, start) ||
        !Nearest(target, std::numeric_limits<float>::infinity(), filter, endRef, end)) {
        return false;
    }
    float startPos[3];
    float endPos[3];
    Copy(start, startPos);
    Copy(end, endPos);
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus search =
        query_->findPath(startRef, endRef, startPos, endPos, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(search) || polyCount == 0) {
        if (dtStatusFailed(search)) {
            Log::Warning("NavMesh: the path search failed (" + StatusText(search) + ")");
        }
        return false;
    }
    // Detour reports a search that ended short of the goal (no way through, out of nodes, path
    // buffer full) as a partial result ending at the reachable polygon nearest to it.
    const bool complete = !dtStatusDetail(search, DT_PARTIAL_RESULT) && polys[polyCount - 1] == endRef;
    if (dtStatusDetail(search, DT_OUT_OF_NODES | DT_BUFFER_TOO_SMALL)) {
        WarnLimited(search);
    }
    // The goal moves onto the last polygon reached, because the straightening needs an end that
    // lies in the chain it is given.
    if (!complete) {
        float closest[3];
        query_->closestPointOnPoly(polys[polyCount - 1], endPos, closest, nullptr);
        dtVcopy(endPos, closest);
    }
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    const dtStatus straighten = query_->findStraightPath(startPos, endPos, polys, polyCount, corners, nullptr,
                                                         nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straighten)) {
        Log::Warning("NavMesh: a found path could not be straightened (" + StatusText(straighten) + ")");
        return false;
    }
    if (dtStatusDetail(straighten, DT_BUFFER_TOO_SMALL)) {
        WarnLimited(straighten);
    }
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(ToVector(&corners[i * 3]));
    }
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// The size of a dtCrowd is fixed when it is set up, so growing means a new one. The capacity is a
// power of two above the number of agents, at least 128; 129 agents get 256. The mesh and the
// query must exist.
void NavWorld::ResetCrowd() {
    crowd_.reset(dtAllocCrowd());
    crowdCapacity_ = std::max(kFirstCrowdCapacity,
                              static_cast<int>(NextPow2(static_cast<unsigned int>(agents_.size() + 1))));
    const float crowdRadius = std::max(kMinCrowdRadius, 2.0f * settings_.agentRadius);
    if (!crowd_ || !crowd_->init(crowdCapacity_, crowdRadius, mesh_.get())) {
        Log::Error("NavMesh: could not set up the crowd of agents");
        crowd_.reset();
        crowdCapacity_ = 0;
        return;
    }
    // Modest avoidance sampling keeps large crowds cheap.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    // Written back to slot 0, the one SendParameters chooses for the agents.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        Place(*agent, agent->transform()->position());
        // A new crowd knows no targets, so each open request is sent again from the stored
        // destination, and dropped if that fails.
        if (agent->requested_ && !SetDestination(*agent, agent->destination_)) {
            agent->requested_ = false;
        }
    }
}

// The crowd looks for a polygon close to the position. If there is none the agent still takes a
// place, but isOnNavMesh is false for it. A full crowd gives a negative index. Parameters go in
// empty here, so SendParameters stays the one place that fills them.
void NavWorld::Place(NavMeshAgent& agent, const Vector3& position) {
    if (!crowd_) {
        return;
    }
    float pos[3];
    Copy(position, pos);
    dtCrowdAgentParams params{};
    LL_ASSERT(agent.crowdIndex_ < 0, "an agent is placed in the crowd twice");
    agent.crowdIndex_ = crowd_->addAgent(pos, &params);
    if (agent.crowdIndex_ < 0) {
        return;
    }
    SendParameters(agent, true);
    // Marks the transform as seen, so that FollowTransform does not take its present position for
    // an outside move.
    agent.transformVersion_ = agent.transform()->worldVersion();
}

void NavWorld::Unplace(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
}

// Needs an agent with a crowd place. The values last sent are remembered, so an unchanged agent
// costs only a comparison. A stopped agent gets speed 0, which holds it still without losing its
// target or path.
void NavWorld::SendParameters(NavMeshAgent& agent, bool force) {
    const float speed = agent.stopped_ ? 0.0f : std::max(agent.speed, 0.0f);
    if (!force && speed == agent.sentSpeed_ && agent.acceleration == agent.sentAcceleration_ &&
        agent.radius == agent.sentRadius_ && agent.height == agent.sentHeight_) {
        return;
    }
    dtCrowdAgentParams params{};
    params.radius = std::max(agent.radius, 0.01f);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = speed;
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // ahead for shortcuts.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.separationWeight = 2.0f;
    // The same filter SetDestination and Warp search with through getFilter(0), so a chosen point
    // lies on ground the crowd may use.
    params.queryFilterType = 0;
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    agent.sentSpeed_ = speed;
    agent.sentAcceleration_ = agent.acceleration;
    agent.sentRadius_ = agent.radius;
    agent.sentHeight_ = agent.height;
}

// Adding an agent twice has no effect. The list holds plain pointers, so an agent must be removed
// before it is destroyed. Without a crowd it just waits in the list until the next build places
// it.
void NavWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) {
        return;
    }
    agents_.push_back(&agent);
    LL_ASSERT(agent.crowdIndex_ < 0, "an agent joins the navigation world with a crowd place");
    if (!crowd_) {
        return;
    }
    // The agent is already in the list, so ResetCrowd places it with the others; placing it here
    // as well would do so twice.
    if (static_cast<int>(agents_.size()) > crowdCapacity_) {
        ResetCrowd();
    } else {
        Place(agent, agent.transform()->position());
    }
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    // Gives up the crowd place before the agent leaves the list, or the crowd would go on steering
    // an agent nobody knows.
    Unplace(agent);
    std::erase(agents_, &agent);
    LL_ASSERT(agent.crowdIndex_ < 0, "a removed agent still holds a place in the crowd");
}

// Moves the target to the nearest point of the mesh, however far, and keeps that point as the
// destination. True means the request was taken; the path is worked out during later updates, and
// Apply reports how it went. A false return leaves an earlier request as it was.
bool NavWorld::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!isOnNavMesh(agent)) {
        return false;
    }
    unsigned int ref = 0;
    Vector3 point;
    if (!Nearest(target, std::numeric_limits<float>::infinity(), *crowd_->getFilter(0), ref, point)) {
        return false;
    }
    float pos[3];
    Copy(point, pos);
    if (!crowd_->requestMoveTarget(agent.crowdIndex_, ref, pos)) {
        return false;
    }
    // Assigned at the end because callers pass destination_ itself as the target.
    agent.destination_ = point;
    agent.requested_ = true;
    return true;
}

// Moves the transform even when there is no mesh near, and ends the current journey either way.
// The return value tells whether the agent now stands on the mesh.
bool NavWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    agent.requested_ = false;
    agent.transform()->SetPosition(position);
    Unplace(agent);
    if (!crowd_) {
        return false;
    }
    unsigned int ref = 0;
    Vector3 point;
    // Small agents count as 0.5 here, so the search goes at least 2 units.
    const float reach = kDragRadii * std::max(agent.radius, 0.5f);
    if (!Nearest(position, reach, *crowd_->getFilter(0), ref, point)) {
        Place(agent, position);
        return false;
    }
    // Moved before placing, so that Place records the version after this write.
    agent.transform()->SetPosition(point);
    Place(agent, point);
    return isOnNavMesh(agent);
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
    agent.requested_ = false;
    if (crowd_ && agent.crowdIndex_ >= 0) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
    }
}

bool NavWorld::isOnNavMesh(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0) {
        return false;
    }
    // A crowd place is not enough: an agent put down too far from the mesh has one, but in the
    // invalid state.
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    return crowdAgent != nullptr && crowdAgent->active && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavWorld::pathPending(const NavMeshAgent& agent) const {
    if (!agent.requested_ || !isOnNavMesh(agent)) {
        return false;
    }
    const unsigned char state = crowd_->getAgent(agent.crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavWorld::hasPath(const NavMeshAgent& agent) const {
    return agent.requested_ && isOnNavMesh(agent) &&
           crowd_->getAgent(agent.crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// Infinity while the path is still being searched keeps a comparison with the stopping distance
// from passing too early; without a path it is 0.
float NavWorld::remainingDistance(const NavMeshAgent& agent) const {
    if (pathPending(agent)) {
        return std::numeric_limits<float>::infinity();
    }
    if (!hasPath(agent)) {
        return 0.0f;
    }
    dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count = crowdAgent.corridor.findCorners(corners, flags, polys, kMaxCorners, query_.get(),
                                                      crowd_->getFilter(0));
    float length = PathLength(ToVector(crowdAgent.npos), corners, count);
    // Corners that stop short of the goal leave a rest that is added as a straight line, so the
    // sum can then be less than the real way. With no corners the line starts at the agent, and
    // the test for 0 keeps the flags from being read at -1.
    if (count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        length +=
            Vector3::Distance(count == 0 ? ToVector(crowdAgent.npos) : ToVector(&corners[(count - 1) * 3]),
                              ToVector(crowdAgent.corridor.getTarget()));
    }
    return length;
}

Vector3 NavWorld::velocity(const NavMeshAgent& agent) const {
    return isOnNavMesh(agent) ? ToVector(crowd_->getAgent(agent.crowdIndex_)->vel) : Vector3::zero();
}

// Someone else moved the object (a push, a teleport): small moves drag the agent along the mesh
// surface, big ones place it anew and ask for its path again.
void NavWorld::FollowTransform(NavMeshAgent& agent) {
    Transform& transform = *agent.transform();
    // Apply records the version after its own writes, so a difference here means that something
    // else moved the object.
    if (transform.worldVersion() == agent.transformVersion_) {
        return;
    }
    const Vector3 position = transform.position();
    dtCrowdAgent* crowdAgent = agent.crowdIndex_ >= 0 ? crowd_->getEditableAgent(agent.crowdIndex_) : nullptr;
    const bool walking = crowdAgent != nullptr && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
    if (walking && Vector3::Distance(position, ToVector(crowdAgent->npos)) < kDragRadii * agent.radius) {
        float pos[3];
        Copy(position, pos);
        // The path is kept. The corridor slides along the surface and may stop short at an edge,
        // so the crowd's position is taken from the corridor and not from the transform; Apply
        // then corrects the transform.
        crowdAgent->corridor.movePosition(pos, query_.get(), crowd_->getFilter(0));
        dtVcopy(crowdAgent->npos, crowdAgent->corridor.getPos());
    } else {
        Unplace(agent);
        Place(agent, position);
        // Taking a new place loses the crowd's target, so the journey has to be requested again.
        if (agent.requested_ && !SetDestination(agent, agent.destination_)) {
            agent.requested_ = false;
        }
    }
    agent.transformVersion_ = transform.worldVersion();
}

void NavWorld::Apply(NavMeshAgent& agent, float seconds) {
    if (!isOnNavMesh(agent)) {
        return;
    }
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
    Transform& transform = *agent.transform();
    const Vector3 position = ToVector(crowdAgent.npos);
    if (!(position == transform.position())) {
        transform.SetPosition(position);
    }
    // Flattened, so slopes do not tilt the agent. Below 0.01 units/s the direction is not used, as
    // a near-zero vector gives nothing to turn towards.
    const Vector3 heading(crowdAgent.vel[0], 0.0f, crowdAgent.vel[2]);
    if (agent.updateRotation && heading.sqrMagnitude() > 1e-4f) {
        transform.SetRotation(Quaternion::RotateTowards(
            transform.rotation(), Quaternion::LookRotation(heading), agent.angularSpeed * seconds));
    }
    agent.transformVersion_ = transform.worldVersion();

    if (!agent.requested_) {
        return;
    }
    // The search ended without a path; dropping the request makes the agent idle, with the reason
    // left in its status.
    if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.status_ = NavMeshPathStatus::PathInvalid;
        agent.requested_ = false;
        return;
    }
    if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return;
    }
    agent.status_ = crowdAgent.partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // A stopped agent has no speed and would pass for stalled when close to its goal, which would
    // end its journey.
    if (agent.stopped_) {
        return;
    }
    const int corners = crowdAgent.ncorners;
    // The crowd keeps only the next few corners, so their length is the whole rest of the way only
    // when the last one is marked as the end.
    const bool endInSight = corners == 0 || (crowdAgent.cornerFlags[corners - 1] & DT_STRAIGHTPATH_END) != 0;
    const float remaining = PathLength(position, crowdAgent.cornerVerts, corners);
    // Avoidance keeps agents a radius away from the mesh's edge, so a goal on the edge (the end of
    // a partial path) is reached when the agent has stopped within a radius of it.
    const bool stalled = dtVlenSqr(crowdAgent.vel) < kStallSpeed * kStallSpeed &&
                         remaining <= agent.stoppingDistance + agent.radius + kArrivalTolerance;
    // With a stopping distance of 0 and a radius of 0.5, the agent arrives within 0.05 of the
    // goal, or within 0.55 once it is slower than 0.02.
    if (endInSight && (remaining <= std::max(agent.stoppingDistance, kArrivalTolerance) || stalled)) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.requested_ = false;
    }
}

void NavWorld::Update(float seconds) {
    // Comes before the agents are touched, since a full rebuild replaces the crowd. Without a mesh
    // nothing is retried here; that takes a call to Build or Rebuild.
    if (hasSettings_ && mesh_ && WatchedChanges() != watchedChanges_) {
        Rebuild();
    }
    if (!crowd_ || agents_.empty()) {
        return;
    }
    for (NavMeshAgent* agent : agents_) {
        FollowTransform(*agent);
        // Following the transform may have given the agent a new place or none, so the index is
        // tested only now.
        if (agent->crowdIndex_ >= 0) {
            SendParameters(*agent, false);
        }
    }
    // A frame of no length skips the step, but outside moves and parameters have still gone in and
    // positions are still written back.
    if (seconds > 0.0f) {
        crowd_->update(seconds, nullptr);
    }
    for (NavMeshAgent* agent : agents_) {
        Apply(*agent, seconds);
    }
}

// Checks the ties between the parts without changing them: query to mesh, crowd to query, each
// crowd place to one listed agent, each tile to one grid cell.
void NavWorld::Validate() const {
    LL_ASSERT(!query_ || mesh_, "navigation queries without a mesh");
    LL_ASSERT(!crowd_ || query_, "a crowd without navigation queries");
    std::vector<char> taken(static_cast<size_t>(crowdCapacity_), 0);
    int placed = 0;
    for (size_t i = 0; i < agents_.size(); ++i) {
        const NavMeshAgent* agent = agents_[i];
        LL_ASSERT(agent != nullptr, "a null agent in the agent list");
        // Compares the agents pair by pair, so the cost grows with the square of their number.
        LL_ASSERT(std::find(agents_.begin() + static_cast<long>(i) + 1, agents_.end(), agent) == agents_.end(),
                  "an agent is listed twice");
        const int index = agent->crowdIndex_;
        if (index < 0) {
            continue;
        }
        LL_ASSERT(crowd_ && index < crowdCapacity_, "an agent holds a crowd place outside the crowd");
        LL_ASSERT(taken[static_cast<size_t>(index)] == 0, "two agents share one crowd place");
        LL_ASSERT(crowd_->getAgent(index)->active, "an agent holds a crowd place the crowd has freed");
        taken[static_cast<size_t>(index)] = 1;
        ++placed;
    }
    if (crowd_) {
        // For dtCrowd the agent count is the number of places, used or not, hence the separate
        // count of active ones below.
        LL_ASSERT(crowd_->getAgentCount() == crowdCapacity_, "the crowd's capacity is not the one recorded");
        int active = 0;
        for (int i = 0; i < crowd_->getAgentCount(); ++i) {
            active += crowd_->getAgent(i)->active ? 1 : 0;
        }
        // No two listed agents share a place, so equal totals mean that no active place is without
        // its agent.
        LL_ASSERT(active == placed, "the crowd holds agents the world does not list");
    }
    if (mesh_) {
        const dtNavMesh& mesh = *mesh_;
        for (int i = 0; i < mesh.getMaxTiles(); ++i) {
            const dtMeshTile* tile = mesh.getTile(i);
            if (tile == nullptr || tile->header == nullptr) {
                continue;
            }
            LL_ASSERT(tile->header->x >= 0 && tile->header->x < tilesX_ && tile->header->y >= 0 &&
                          tile->header->y < tilesY_,
                      "a tile lies outside the level's tile grid");
            // Looking up the cell must lead back to this very tile; of two tiles in one cell, one
            // would fail.
            LL_ASSERT(mesh.getTileAt(tile->header->x, tile->header->y, 0) == tile, "two tiles share a grid cell");
        }
    }
}

} // namespace engine
