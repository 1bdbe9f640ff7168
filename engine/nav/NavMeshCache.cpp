/*
 * Keeps built navigation tiles in files named by a hash of what shaped them, so that an unchanged
 * level can load its mesh instead of building it. Key gives the name, Load looks for it in the
 * baked folder and then in the working folder, and Store writes to the working folder alone. An
 * empty folder path switches that place off. Tiles are checked down to single polygons before Load
 * returns them, because they hold indices that Detour follows later.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstring>
#include <span>
#include <system_error>

#include <DetourNavMesh.h>

#include "engine/core/CacheFile.h"
#include "engine/core/Log.h"
#include "engine/nav/NavTileBuilder.h"

namespace engine {

namespace {

// Written in the machine's own byte order like Detour's tile data (a file from a machine of the
// other order fails the version check and is rebuilt).
constexpr CacheFile::Kind kKind{{'L', 'L', 'N', 'A', 'V', 'M', 'S', 'H'},
                                NavMeshCache::kFormatVersion,
                                static_cast<uint32_t>(DT_NAVMESH_VERSION),
                                "navigation mesh",
                                "colliders"};
// Far above any tile a level makes; a count past it is damage, not a big level.
constexpr int64_t kMaxCount = 1 << 22;

// Precedes each tile in the file; size counts the tile data that follows, without these 12 bytes.
struct TileHeader {
    int32_t x;
    int32_t y;
    uint32_t size;
};
static_assert(sizeof(TileHeader) == 12, "the tile header is written as bytes");

// The key's geometry: points as three floats.
void Point(ContentHash& hash, const Vector3& point) {
    hash.Value(point.x);
    hash.Value(point.y);
    hash.Value(point.z);
}

std::filesystem::path& BakedFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Rounds up to a multiple of four, the padding Detour puts after each section: 13 becomes 16, 16
// stays 16.
int64_t Align4(int64_t size) {
    return (size + 3) & ~int64_t{3};
}

} // namespace

void NavMeshCache::SetBakedFolder(std::filesystem::path folder) {
    BakedFolder() = std::move(folder);
}

const std::filesystem::path& NavMeshCache::bakedFolder() {
    return BakedFolder();
}

void NavMeshCache::SetFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& NavMeshCache::folder() {
    return Folder();
}

// Whatever changes the built tiles has to be hashed here, or Load would return a mesh made for
// other input. A new setting value, builder version or collider shape then gives another key and
// so another file name. The sources list stays out, since the geometry it describes is already
// covered.
uint64_t NavMeshCache::Key(const NavMeshBuildSettings& settings, const NavGeometry& geometry,
                           const NavTileBuilder& builder) {
    ContentHash hash;
    hash.Value(kFormatVersion);
    hash.Value(DT_NAVMESH_VERSION);
    hash.Value(NavTileBuilder::kVersion);
    hash.Value(settings.walkableLayers.value);
    hash.Value(settings.obstacleLayers.value);
    hash.Value(settings.agentRadius);
    hash.Value(settings.agentHeight);
    hash.Value(settings.agentClimb);
    hash.Value(settings.agentSlope);
    // Cell sizes come from the builder, because 0 in the settings stands for a derived value.
    hash.Value(builder.cellSize());
    hash.Value(builder.cellHeight());
    hash.Value(builder.tileCells());
    hash.Values(geometry.vertices);
    hash.Values(geometry.triangles);
    hash.Value(geometry.obstacles.size());
    for (const NavGeometry::Obstacle& obstacle : geometry.obstacles) {
        hash.Values(obstacle.polygon);
        hash.Value(obstacle.minY);
        hash.Value(obstacle.maxY);
        Point(hash, obstacle.bounds.min());
        Point(hash, obstacle.bounds.max());
    }
    Point(hash, geometry.bounds.min());
    Point(hash, geometry.bounds.max());
    return hash.value();
}

// The prefix must stay the one Store gives to KeepNewest, or old files would no longer be matched
// for removal.
std::filesystem::path NavMeshCache::PathOf(uint64_t key) {
    return folder() / ("navmesh-" + CacheFile::Hex(key) + ".bin");
}

// Returns an empty string for a usable tile, otherwise the reason. The order matters: length
// before header, header before counts, and counts before the sections they size, so that each read
// stays inside data.
std::string NavMeshCache::TileProblem(const unsigned char* data, size_t size, int x, int y, int maxPolys) {
    if (size < sizeof(dtMeshHeader)) {
        return "a tile shorter than its header";
    }
    dtMeshHeader header;
    // Copied out because a tile can start at an address not aligned for the struct; the loops
    // below do the same.
    std::memcpy(&header, data, sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return "a tile of another format";
    }
    if (header.x != x || header.y != y || header.layer != 0) {
        return "a tile that names another place";
    }
    const int counts[] = {header.polyCount,       header.vertCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount};
    // Bounding the counts first keeps the size sums below far from overflowing 64 bits.
    for (int count : counts) {
        if (count < 0 || count > kMaxCount) {
            return "a tile with impossible counts";
        }
    }
    // Only ground polygons are ever built; every polygon has its detail mesh; Detour's link free
    // list needs at least one link.
    if (header.offMeshConCount != 0 || header.polyCount > maxPolys ||
        header.detailMeshCount != header.polyCount || header.maxLinkCount < 1) {
        return "a tile with impossible counts";
    }
    // Adds up the sections in the order Detour lays them out; a vertex is three floats, 12 bytes,
    // and a detail triangle is 4 bytes.
    const int64_t expected = Align4(sizeof(dtMeshHeader)) + Align4(int64_t{12} * header.vertCount) +
                             Align4(int64_t{sizeof(dtPoly)} * header.polyCount) +
                             Align4(int64_t{sizeof(dtLink)} * header.maxLinkCount) +
                             Align4(int64_t{sizeof(dtPolyDetail)} * header.detailMeshCount) +
                             Align4(int64_t{12} * header.detailVertCount) +
                             Align4(int64_t{4} * header.detailTriCount) +
                             Align4(int64_t{sizeof(dtBVNode)} * header.bvNodeCount);
    // Equality, not just enough room: from here on each section lies wholly inside data.
    if (expected != static_cast<int64_t>(size)) {
        return "a tile whose length does not match its counts";
    }
    const unsigned char* cursor =
        data + Align4(sizeof(dtMeshHeader)) + Align4(int64_t{12} * header.vertCount);
    for (int i = 0; i < header.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, cursor + static_cast<size_t>(i) * sizeof(dtPoly), sizeof(poly));
        if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 ||
            poly.vertCount > DT_VERTS_PER_POLYGON) {
            return "a tile with a malformed polygon";
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            // An external edge carries the DT_EXT_LINK bit and a side from 0 to 7 in the rest. An
            // inner edge stores the neighbour's index plus one, with 0 for none, so in a tile of 5
            // polygons a value of 5 names the last one and 6 is refused.
            const unsigned short neighbour = poly.neis[j];
            const bool external = (neighbour & DT_EXT_LINK) != 0;
            if (poly.verts[j] >= header.vertCount || (external && (neighbour & 0x7FFFu) >= 8) ||
                (!external && neighbour > header.polyCount)) {
                return "a tile with a malformed polygon";
            }
        }
    }
    // Moves from the polygons past the links to the detail meshes. Link contents are not examined,
    // as Detour fills them in when a tile is added.
    cursor += Align4(int64_t{sizeof(dtPoly)} * header.polyCount) +
              Align4(int64_t{sizeof(dtLink)} * header.maxLinkCount);
    const unsigned char* detailTris = cursor +
                                      Align4(int64_t{sizeof(dtPolyDetail)} * header.detailMeshCount) +
                                      Align4(int64_t{12} * header.detailVertCount);
    const unsigned char* polys = data + Align4(sizeof(dtMeshHeader)) + Align4(int64_t{12} * header.vertCount);
    // Detail mesh i belongs to polygon i, which the equal counts checked above allow.
    for (int i = 0; i < header.detailMeshCount; ++i) {
        dtPolyDetail detail;
        std::memcpy(&detail, cursor + static_cast<size_t>(i) * sizeof(dtPolyDetail), sizeof(detail));
        dtPoly poly;
        std::memcpy(&poly, polys + static_cast<size_t>(i) * sizeof(dtPoly), sizeof(poly));
        // Summed in 64 bits, since a 32-bit base near its limit plus a count would wrap to a small
        // number and pass.
        if (int64_t{detail.vertBase} + detail.vertCount > header.detailVertCount ||
            int64_t{detail.triBase} + detail.triCount > header.detailTriCount) {
            return "a tile with a malformed detail mesh";
        }
        for (unsigned int t = 0; t < detail.triCount; ++t) {
            const unsigned char* triangle = detailTris + (size_t{detail.triBase} + t) * 4;
            // The fourth byte holds edge flags, not a corner, so it is left alone.
            for (int k = 0; k < 3; ++k) {
                // Corner numbers run over the polygon's own vertices first and then the detail
                // ones: with 4 and 2, the values 0 to 5 are valid.
                if (triangle[k] >= poly.vertCount + detail.vertCount) {
                    return "a tile with a malformed detail mesh";
                }
            }
        }
    }
    const unsigned char* nodes = detailTris + Align4(int64_t{4} * header.detailTriCount);
    // Detour negates a negative i to get the number of nodes to skip, and INT32_MIN has no
    // positive counterpart in an int.
    for (int i = 0; i < header.bvNodeCount; ++i) {
        dtBVNode node;
        std::memcpy(&node, nodes + static_cast<size_t>(i) * sizeof(dtBVNode), sizeof(node));
        // A leaf names a polygon; an inner node skips forward over its subtree.
        if ((node.i >= 0 && node.i >= header.polyCount) || (node.i < 0 && node.i == INT32_MIN)) {
            return "a tile with a malformed search tree";
        }
    }
    return {};
}

namespace {

// The tiles of one file, or nothing with why in `why`.
std::optional<std::vector<NavMeshCache::Tile>> ReadTiles(const std::filesystem::path& path, uint64_t key,
                                                         int maxPolys, std::string& why) {
    using Tiles = std::optional<std::vector<NavMeshCache::Tile>>;
    const auto reject = [&why](std::string reason) -> Tiles {
        why = std::move(reason);
        return std::nullopt;
    };
    const std::optional<std::vector<unsigned char>> file = CacheFile::Read(path);
    if (!file) {
        return reject("unreadable");
    }
    const std::optional<std::span<const unsigned char>> payload = CacheFile::Unseal(*file, kKind, key, why);
    if (!payload) {
        return std::nullopt;
    }
    const unsigned char* cursor = payload->data();
    const unsigned char* end = cursor + payload->size();
    std::vector<NavMeshCache::Tile> tiles;
    while (cursor != end) {
        TileHeader tile{};
        if (static_cast<size_t>(end - cursor) < sizeof(tile)) {
            return reject("short of its tiles");
        }
        std::memcpy(&tile, cursor, sizeof(tile));
        cursor += sizeof(tile);
        // Compared with the bytes left rather than by advancing the pointer first, so a huge size
        // cannot push it past the end.
        if (static_cast<size_t>(end - cursor) < tile.size) {
            return reject("short of its tiles");
        }
        // One bad tile rejects the whole file, because a partial mesh would leave holes in the
        // ground.
        if (const std::string problem =
                NavMeshCache::TileProblem(cursor, tile.size, tile.x, tile.y, maxPolys);
            !problem.empty()) {
            return reject("broken: " + problem);
        }
        tiles.push_back({tile.x, tile.y, std::vector<unsigned char>(cursor, cursor + tile.size)});
        cursor += tile.size;
    }
    return tiles;
}

} // namespace

std::optional<std::vector<NavMeshCache::Tile>> NavMeshCache::Load(uint64_t key, int maxPolys) {
    std::error_code error;
    std::string why;
    if (!bakedFolder().empty()) {
        const std::filesystem::path baked = bakedFolder() / PathOf(key).filename();
        // With an error_code, exists reports a failing lookup as false instead of throwing.
        if (std::filesystem::exists(baked, error)) {
            if (std::optional<std::vector<Tile>> tiles = ReadTiles(baked, key, maxPolys, why)) {
                Log::Debug("NavMesh: loaded " + std::to_string(tiles->size()) + " baked tiles from " +
                           baked.string());
                return tiles;
            }
            // A bad baked file is left in place, and the working folder gets its turn.
            Log::Warning("NavMesh: the baked mesh " + baked.string() + " is " + why + "; building the mesh");
        }
    }
    if (!folder().empty()) {
        const std::filesystem::path path = PathOf(key);
        if (std::filesystem::exists(path, error)) {
            if (std::optional<std::vector<Tile>> tiles = ReadTiles(path, key, maxPolys, why)) {
                Log::Debug("NavMesh: loaded " + std::to_string(tiles->size()) + " tiles from " +
                           path.string());
                return tiles;
            }
            Log::Warning("NavMesh: the stored mesh " + path.string() + " is " + why + "; rebuilding it");
            // Removed so that a damaged file is not read and reported again on the next load; a
            // failed removal is ignored.
            std::filesystem::remove(path, error);
            return std::nullopt;
        }
    }
    if (!bakedFolder().empty()) {
        Log::Info(
            "NavMesh: no baked mesh for these colliders (tools/bake_navmesh.sh makes them); building it");
    } else {
        Log::Debug("NavMesh: nothing stored for these colliders yet; building the mesh");
    }
    return std::nullopt;
}

void NavMeshCache::Store(uint64_t key, const std::vector<Tile>& tiles) {
    if (folder().empty()) {
        return;
    }
    std::vector<unsigned char> bytes = CacheFile::Begin();
    for (const Tile& tile : tiles) {
        const TileHeader head{tile.x, tile.y, static_cast<uint32_t>(tile.data.size())};
        const auto* raw = reinterpret_cast<const unsigned char*>(&head);
        bytes.insert(bytes.end(), raw, raw + sizeof(head));
        bytes.insert(bytes.end(), tile.data.begin(), tile.data.end());
    }
    CacheFile::Seal(bytes, kKind, key);

    // Static, so a folder that cannot be written is reported once per run instead of after each
    // build.
    static bool warned = false;
    const std::filesystem::path path = PathOf(key);
    if (!CacheFile::WriteAtomically(path, bytes)) {
        if (!warned) {
            warned = true;
            Log::Warning("NavMesh: could not keep the built mesh in " + folder().string() +
                         "; it is built again at every start");
        }
        return;
    }
    Log::Debug("NavMesh: kept " + std::to_string(tiles.size()) + " tiles in " + path.string());
    // Reached after a successful write alone, so a failed one does not cost an older mesh.
    CacheFile::KeepNewest(folder(), "navmesh-", kKeptMeshes);
}

} // namespace engine
