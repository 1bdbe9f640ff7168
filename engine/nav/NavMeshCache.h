#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavTileBuilder;

// Keeps the tiles of built navigation meshes on disk, one file per set of build inputs (the name is
// a hash of the settings, the builder's parameters and the collected geometry), so a level played
// before loads its mesh instead of running Recast again. Every file is checked before Detour sees
// a byte of it (Detour trusts tile data): length, format and Detour version, the key, a checksum of
// the contents, and each tile's own layout. A file that fails is reported and rebuilt. Internal to
// the navigation module; off until a folder is set.
class NavMeshCache {
public:
    struct Tile {
        int x = 0;
        int y = 0;
        std::vector<unsigned char> data; // as dtCreateNavMeshData made it, before dtNavMesh::addTile
    };

    // Where built meshes are kept (the data folder's cache); empty keeps none (the default: tests
    // and tools build every time).
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    // Meshes baked into the content (tools/bake_navmesh.sh), looked up first and never written:
    // they make the first start on an empty data folder as quick as the next ones.
    static void SetBakedFolder(std::filesystem::path folder);
    static const std::filesystem::path& bakedFolder();
    static bool enabled() { return !folder().empty() || !bakedFolder().empty(); }

    static uint64_t Key(const NavMeshBuildSettings& settings, const NavGeometry& geometry,
                        const NavTileBuilder& builder);
    static std::filesystem::path PathOf(uint64_t key);

    // The baked or stored tiles for `key`; nothing when there is no file, or when it fails a check
    // (logged with why; a stored one is removed so the rebuild replaces it). `maxPolys` is the
    // mesh's polygons per tile.
    static std::optional<std::vector<Tile>> Load(uint64_t key, int maxPolys);
    // Keeps built tiles in folder(), written atomically (a temporary file renamed over the old one);
    // a failure is logged once.
    static void Store(uint64_t key, const std::vector<Tile>& tiles);

    // Why tile data cannot be given to Detour as tile (x, y), or empty when it can.
    static std::string TileProblem(const unsigned char* data, size_t size, int x, int y, int maxPolys);

    static constexpr uint32_t kFormatVersion = 2;
    // Kept meshes beyond this many (the newest stay) are removed when another is stored.
    static constexpr size_t kKeptMeshes = 32;
};

} // namespace engine
