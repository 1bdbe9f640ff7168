/*
 * Turns collected triangles and obstacles into Detour tile data, one grid cell at a time, through
 * Recast's steps: voxel height field, span filters, compact field, obstacle cuts, erosion,
 * regions, contours, polygons and detail mesh. The constructor fixes the voxel sizes and notes a
 * ground box per triangle; a build picks the triangles near its tile from those boxes. Nothing is
 * kept between tiles, so their order is free. The settings and the geometry are held by reference
 * and must outlive the builder.
 */
#include "engine/nav/NavTileBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Makes a Recast free function the deleter of a unique_ptr, so that the early returns in Build
// release whatever was allocated up to then.
template <class T, void (*Free)(T*)> struct RecastFree {
    void operator()(T* object) const { Free(object); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's defaults for the polygon shapes: good for characters of about a metre across.
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
// Detour's own limit per polygon; dtCreateNavMeshData refuses meshes made with more.
constexpr int kMaxVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6.0f;
// Raises the bottom of the voxel grid. With voxels 0.125 high, ground at 0 and a grid from -0.999,
// the ground lies 7.992 voxels up and fills voxel 7, whose top is at 0.001; from -1 it would lie
// at exactly 8, fill voxel 8 and give a surface at 0.125.
constexpr float kGridLift = 1e-3f;

} // namespace

// A cell size or height of 0 or less is derived: an agent radius of 0.5 gives cells of 0.25 and a
// cell height of 0.125. The floor of 0.05 keeps a radius of 0 from giving cells of no size.
// cellHeight_ reads cellSize_, so the members must stay declared in that order.
NavTileBuilder::NavTileBuilder(const NavMeshBuildSettings& settings, const NavGeometry& geometry,
                               const float origin[3])
    : settings_(settings), geometry_(geometry), origin_{origin[0], origin[1], origin[2]},
      cellSize_(settings.cellSize > 0.0f ? settings.cellSize : std::max(settings.agentRadius, 0.05f) * 0.5f),
      cellHeight_(settings.cellHeight > 0.0f ? settings.cellHeight : cellSize_ * 0.5f),
      tileCells_(std::clamp(settings.tileSize, 16, 512)) {
    const std::vector<float>& v = geometry.vertices;
    const std::vector<int>& t = geometry.triangles;
    triangleBounds_.reserve(t.size() / 3 * 4);
    // Boxes cover x and z only, since tiles divide the ground and not the height. They stay in
    // triangle order, which lets Build go from box i to the indices at i * 3.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const float* a = &v[static_cast<size_t>(t[i]) * 3];
        const float* b = &v[static_cast<size_t>(t[i + 1]) * 3];
        const float* c = &v[static_cast<size_t>(t[i + 2]) * 3];
        triangleBounds_.insert(triangleBounds_.end(),
                               {std::min({a[0], b[0], c[0]}), std::min({a[2], b[2], c[2]}),
                                std::max({a[0], b[0], c[0]}), std::max({a[2], b[2], c[2]})});
    }
}

std::string NavTileBuilder::TileName(int tileX, int tileY) const {
    const float width = tileWorldSize();
    const float x = origin_[0] + static_cast<float>(tileX) * width;
    const float z = origin_[2] + static_cast<float>(tileY) * width;
    std::ostringstream name;
    name << "NavMesh: tile (" << tileX << ", " << tileY << ") at x " << x << ".." << x + width << ", z " << z
         << ".." << z + width;
    return name.str();
}

NavTileBuilder::TileData NavTileBuilder::Build(int tileX, int tileY) const {
    rcContext context(false);
    rcConfig config{};
    config.cs = cellSize_;
    config.ch = cellHeight_;
    config.walkableSlopeAngle = settings_.agentSlope;
    // Each rounding is on the strict side: height and radius up, climb down. With voxels 0.125
    // high a climb of 0.4 becomes 3 voxels, or 0.375, and a height of 1.8 becomes 15, or 1.875.
    config.walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / cellHeight_));
    config.walkableClimb = static_cast<int>(std::floor(settings_.agentClimb / cellHeight_));
    config.walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / cellSize_));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cellSize_);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.tileSize = tileCells_;
    // The erosion eats inwards from the edge of the voxel grid, so the grid needs a rim as wide as
    // the agent radius, plus some padding. A radius of 2 cells on a tile of 64 makes a rim of 5
    // and a grid of 74 by 74.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + 2 * config.borderSize;
    config.height = config.tileSize + 2 * config.borderSize;
    config.detailSampleDist = cellSize_ * kDetailSampleCells;
    config.detailSampleMaxError = cellHeight_;
    const float tileWidth = tileWorldSize();
    const float border = static_cast<float>(config.borderSize) * cellSize_;
    // With tiles of 16 and a rim of 1.25, tile 1 from origin 0 reads x 14.75 to 33.25. Neighbours
    // thus see the same ground on both sides of their shared edge.
    config.bmin[0] = origin_[0] + static_cast<float>(tileX) * tileWidth - border;
    // A flat triangle fills one voxel, whose top becomes the walking surface. Starting the voxel
    // grid just above a whole number puts ground at whole-number heights exactly on a voxel top
    // instead of up to a voxel above it.
    config.bmin[1] = std::floor(geometry_.bounds.min().y) - 1.0f + kGridLift;
    config.bmin[2] = origin_[2] + static_cast<float>(tileY) * tileWidth - border;
    config.bmax[0] = origin_[0] + static_cast<float>(tileX + 1) * tileWidth + border;
    config.bmax[1] = geometry_.bounds.max().y + settings_.agentHeight + 1.0f;
    config.bmax[2] = origin_[2] + static_cast<float>(tileY + 1) * tileWidth + border;

    std::vector<int> triangles;
    for (size_t i = 0; i < triangleBounds_.size() / 4; ++i) {
        const float* box = &triangleBounds_[i * 4];
        // Touching counts as overlap. The indices are copied as they are and still point into the
        // whole vertex array, which is why the full vertex count goes to Recast.
        if (box[0] <= config.bmax[0] && box[2] >= config.bmin[0] && box[1] <= config.bmax[2] &&
            box[3] >= config.bmin[2]) {
            triangles.insert(triangles.end(), geometry_.triangles.begin() + static_cast<long>(i * 3),
                             geometry_.triangles.begin() + static_cast<long>(i * 3 + 3));
        }
    }
    if (triangles.empty()) {
        return {};
    }
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    const int vertexCount = static_cast<int>(geometry_.vertices.size() / 3);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        Log::Error(TileName(tileX, tileY) + ": out of memory for the height field");
        return {};
    }
    // Triangles too steep to walk keep the null area but are rasterised all the same, so they
    // still block the space they fill.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry_.vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, geometry_.vertices.data(), vertexCount, triangles.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb)) {
        Log::Error(TileName(tileX, tileY) + ": rasterising its " + std::to_string(triangleCount) + " triangles failed");
        return {};
    }
    // Order matters: the first filter lets agents step onto low obstacles and would undo ledge
    // marks if it ran after the ledge filter.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        Log::Error(TileName(tileX, tileY) + ": out of memory for the compact height field");
        return {};
    }
    // Not needed once the compact field exists; freed now to lower the peak memory.
    solid.reset();
    // Obstacles are cut before the erosion so that agents keep their radius from them too.
    for (const NavGeometry::Obstacle& obstacle : geometry_.obstacles) {
        const Bounds& box = obstacle.bounds;
        if (obstacle.polygon.size() >= 9 && box.min().x <= config.bmax[0] && box.max().x >= config.bmin[0] &&
            box.min().z <= config.bmax[2] && box.max().z >= config.bmin[2]) {
            rcMarkConvexPolyArea(&context, obstacle.polygon.data(),
                                 static_cast<int>(obstacle.polygon.size() / 3), obstacle.minY, obstacle.maxY,
                                 RC_NULL_AREA, *compact);
        }
    }
    // Regions grow from the distance field, so it comes first. The border size keeps the rim out
    // of the regions, and no polygons arise there.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea)) {
        Log::Error(TileName(tileX, tileY) + ": eroding by the agent radius or building the regions failed");
        return {};
    }
    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!contours || !polygons || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        Log::Error(TileName(tileX, tileY) + ": building the contours or polygons failed");
        return {};
    }
    // No error: the ground may lie only in the rim, or be too narrow to survive the erosion.
    if (polygons->npolys == 0) {
        return {};
    }
    // Recast marks walkable ground with its own area id; Detour sees area 0 with flag bit 0.
    for (int i = 0; i < polygons->npolys; ++i) {
        // The change of id has to come before the shift: RC_WALKABLE_AREA is 63, beyond the 32
        // bits shifted and the 16 bits of a flag.
        if (polygons->areas[i] == RC_WALKABLE_AREA) {
            polygons->areas[i] = 0;
        }
        polygons->flags[i] = static_cast<unsigned short>(1u << polygons->areas[i]);
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        Log::Error(TileName(tileX, tileY) + ": " + std::to_string(polygons->npolys) + " polygons and " +
                   std::to_string(polygons->nverts) + " vertices are too many for Detour; use a smaller tileSize");
        return {};
    }
    return tile;
}

} // namespace engine
