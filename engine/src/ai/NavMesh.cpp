/*
 * Turns loose triangles into a tiled Detour navigation mesh by way of Recast, then answers
 * nearest-point and path queries on it. Bake converts the settings to cell units, cuts the scene
 * into square tiles, gives each tile the triangles near it and lets Impl::BuildTile make the data
 * that the mesh then owns. The query object is bound last, once at least one tile is in. A null
 * mesh means nothing is baked; both query methods test for that before they touch the query
 * object, which still points at the freed mesh after Clear.
 */
#include "engine/ai/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Detour accepts at most 6 vertices per polygon, so a larger value would make dtCreateNavMeshData
// fail.
constexpr int kMaxVertsPerPoly = 6;
// A route through more polygons than this is cut off at its far end, and CalculatePath then
// reports it as partial.
constexpr int kMaxPathPolys = 512;
// Size of the search's node pool. When it runs out, Detour returns the route to the best node
// reached so far, not a failure.
constexpr int kMaxQueryNodes = 4096;
// The default dtQueryFilter passes over polygons whose flags are 0, so walkable ones need at least
// one bit set.
constexpr unsigned short kWalkFlag = 1;

// Smallest power of two not below v: 15 gives 16, 16 stays 16, and 0 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Number of bits needed to count v items, rounded up: 16 gives 4, 17 gives 5, and 1 gives 0.
int Log2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

/// Owns Recast's intermediate products of one tile and frees them in any case.
struct TileProducts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~TileProducts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

// Sums the straight legs in 3D, so climbs count. Corners (0,0,0), (3,0,4), (3,0,10) give 5 + 6 =
// 11. No corners or a single one give 0.
float NavMeshPath::Length() const {
    if (status == NavMeshPathStatus::PathInvalid) return 0.0f;
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

// Holds the Detour objects and the scratch buffers. CalculatePath is const but writes to these
// buffers, so calls on the same NavMesh must not overlap.
struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    // Kept between queries so a warm query allocates nothing.
    dtPolyRef pathPolys[kMaxPathPolys] = {};
    float straight[kMaxPathPolys * 3] = {};
    dtPolyRef straightPolys[kMaxPathPolys] = {};
    unsigned char straightFlags[kMaxPathPolys] = {};

    ~Impl() {
        Free();
        dtFreeNavMeshQuery(query);
    }
    // Freeing the mesh also frees its tiles' data, since they are added with DT_TILE_FREE_DATA.
    // The pointer goes back to null because empty() and the next Bake depend on it.
    void Free() {
        dtFreeNavMesh(mesh);
        mesh = nullptr;
    }

    bool Nearest(const Vector3& p, const float* halfExtents, dtPolyRef& ref, float* out) const {
        const float pos[3] = {p.x, p.y, p.z};
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(pos, halfExtents, &filter, &ref, out))) {
            return false;
        }
        // Detour reports success even when no polygon lies in the search box, and only a zero ref
        // tells. `out` is meaningful only when this returns true.
        return ref != 0;
    }

    /// Builds one tile's Detour data; null when the tile holds nothing walkable.
    unsigned char* BuildTile(rcContext& ctx, const rcConfig& base, const float* verts,
                             int vertCount, const std::vector<int>& tris,
                             const std::vector<unsigned char>& areas, int tx, int tz,
                             const NavMeshBuildSettings& s, int& dataSize) const {
        // The tile's box is widened by the border on its four sides, while y keeps the whole
        // scene's range. With a tile of 64 cells and a border of 5, the field is 74 cells wide.
        // The extra ring lets erosion and region building see what lies next door, so that edges
        // match between neighbouring tiles.
        rcConfig cfg = base;
        const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        cfg.bmin[0] = base.bmin[0] + static_cast<float>(tx) * tileWorld - border;
        cfg.bmin[2] = base.bmin[2] + static_cast<float>(tz) * tileWorld - border;
        cfg.bmax[0] = base.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
        cfg.bmax[2] = base.bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;
        cfg.width = cfg.tileSize + cfg.borderSize * 2;
        cfg.height = cfg.tileSize + cfg.borderSize * 2;

        TileProducts t;
        if (!rcCreateHeightfield(&ctx, *t.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                 cfg.ch)) {
            return nullptr;
        }
        if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(),
                                  static_cast<int>(tris.size() / 3), *t.solid, cfg.walkableClimb)) {
            return nullptr;
        }
        // The order matters: the first filter makes low steps within the climb height walkable,
        // and the next two take away ledges and spans without headroom. Steps let in by the first
        // are thus still tested by the others.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *t.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *t.solid);
        // Each stage consumes the result of the one before, so the chain stops at the first
        // failure. A tile without contours has no walkable surface and ends here too, which Bake
        // treats as an empty tile.
        if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid,
                                       *t.compact) ||
            !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *t.compact) ||
            !rcBuildDistanceField(&ctx, *t.compact) ||
            !rcBuildRegions(&ctx, *t.compact, cfg.borderSize, cfg.minRegionArea,
                            cfg.mergeRegionArea) ||
            !rcBuildContours(&ctx, *t.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                             *t.contours) ||
            t.contours->nconts == 0 ||
            !rcBuildPolyMesh(&ctx, *t.contours, cfg.maxVertsPerPoly, *t.polys) ||
            !rcBuildPolyMeshDetail(&ctx, *t.polys, *t.compact, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *t.detail)) {
            return nullptr;
        }
        if (t.polys->npolys == 0) return nullptr;
        // Recast leaves the polygon flags to the caller. Without this loop the query filter would
        // reject the whole tile.
        for (int i = 0; i < t.polys->npolys; ++i) {
            t.polys->flags[i] = t.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
        }

        dtNavMeshCreateParams params;
        std::memset(&params, 0, sizeof(params));
        params.verts = t.polys->verts;
        params.vertCount = t.polys->nverts;
        params.polys = t.polys->polys;
        params.polyAreas = t.polys->areas;
        params.polyFlags = t.polys->flags;
        params.polyCount = t.polys->npolys;
        params.nvp = t.polys->nvp;
        params.detailMeshes = t.detail->meshes;
        params.detailVerts = t.detail->verts;
        params.detailVertsCount = t.detail->nverts;
        params.detailTris = t.detail->tris;
        params.detailTriCount = t.detail->ntris;
        // Detour wants these three in world units, unlike the cell counts in cfg.
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentClimb;
        params.tileX = tx;
        params.tileY = tz;
        // The bounds come from the polygon mesh, not from cfg: Recast has already taken the border
        // off them, so they are the tile's own square.
        rcVcopy(params.bmin, t.polys->bmin);
        rcVcopy(params.bmax, t.polys->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        // Detour copies the arrays into one new block, so the Recast products may be freed on
        // return. The block belongs to the caller until a mesh takes it over.
        unsigned char* data = nullptr;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
        return data;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
    impl_->Free();
}

bool NavMesh::empty() const {
    return impl_->mesh == nullptr;
}

int NavMesh::tileCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // The mesh has a fixed array of tile slots; a slot without a header is unused.
        if (tile && tile->header) ++count;
    }
    return count;
}

// Sums the polygons tile by tile. A floor that crosses a tile border is split there and counts at
// least once on each side.
int NavMesh::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// Replaces the current mesh. The old one is dropped before any check, so a failed bake leaves the
// NavMesh empty, while settings_ already holds the new settings.
bool NavMesh::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    Clear();
    settings_ = settings;
    if (geometry.empty()) {
        Debug::LogError("NavMesh bake: no static geometry to bake from");
        return false;
    }
    // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || settings.tileSize < 8) {
        Debug::LogError("NavMesh bake: cell size, cell height and tile size must be positive");
        return false;
    }
    // Recast reads the vertices as a flat x, y, z float array. The assertion below guarantees that
    // Vector3 has no padding that would shift it.
    const float* verts = &geometry.vertices.front().x;
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    const int vertCount = static_cast<int>(geometry.vertices.size());
    const int triCount = static_cast<int>(geometry.triangles.size() / 3);

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Roundings go to the strict side: height and radius up, climb down. With cells of 0.25, a
    // height of 1.9 becomes 8 cells, a climb of 0.4 becomes 1 and a radius of 0.4 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Converts an area in world units to a number of cells: 2 at a cell size of 0.25 is 2 / 0.0625
    // = 32 cells, and regions below 320 cells are merged into neighbours where possible.
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = cfg.minRegionArea * 10;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = settings.tileSize;
    // The border must exceed the agent radius, or erosion at the field's outer rim would reach
    // into the tile itself.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    // Rounds up so that a partly filled last tile is kept: 130 cells with tiles of 64 give 193 /
    // 64 = 3.
    const int tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;
    // Detour's default 32-bit polygon references share their bits between salt, tile and polygon,
    // and init refuses fewer than 10 bits of salt, so tile and polygon bits add up to 22. For 5 by
    // 3 tiles, 15 rounds up to 16: 4 tile bits, leaving 18 for up to 262144 polygons per tile. The
    // cap of 14 allows 16384 tiles; the check below refuses more.
    const int tileBits = std::min(Log2(NextPow2(tilesX * tilesZ)), 14);
    const int polyBits = 22 - tileBits;
    if (tilesX * tilesZ > (1 << tileBits)) {
        Debug::LogError("NavMesh bake: the scene needs " + std::to_string(tilesX * tilesZ) +
                        " tiles, more than a mesh holds; raise the tile or cell size");
        return false;
    }

    rcContext ctx(false);
    // Areas start at 0, Recast's unwalkable area. The call marks triangles whose normal points up
    // within the slope limit, so winding matters: a floor wound the other way stays unwalkable.
    std::vector<unsigned char> allAreas(static_cast<std::size_t>(triCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount,
                            geometry.triangles.data(), triCount, allAreas.data());

    // Each triangle goes to every tile its box overlaps, so a tile rasterizes only its own.
    std::vector<std::vector<int>> tileTris(static_cast<std::size_t>(tilesX * tilesZ));
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    for (int t = 0; t < triCount; ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const Vector3& v = geometry.vertices[static_cast<std::size_t>(
                geometry.triangles[static_cast<std::size_t>(3 * t + k)])];
            lo[0] = std::min(lo[0], v.x);
            hi[0] = std::max(hi[0], v.x);
            lo[1] = std::min(lo[1], v.z);
            hi[1] = std::max(hi[1], v.z);
        }
        // The box is widened by the border because tiles also rasterize their surroundings. With
        // tiles of 16 and a border of 1.25, a triangle from 15 to 15.5 covers 13.75 to 16.75 and
        // goes to tiles 0 and 1. The clamps hold triangles at the scene's rim inside the grid.
        const int x0 = std::max(0, static_cast<int>((lo[0] - border - cfg.bmin[0]) / tileWorld));
        const int x1 =
            std::min(tilesX - 1, static_cast<int>((hi[0] + border - cfg.bmin[0]) / tileWorld));
        const int z0 = std::max(0, static_cast<int>((lo[1] - border - cfg.bmin[2]) / tileWorld));
        const int z1 =
            std::min(tilesZ - 1, static_cast<int>((hi[1] + border - cfg.bmin[2]) / tileWorld));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                tileTris[static_cast<std::size_t>(z * tilesX + x)].push_back(t);
            }
        }
    }

    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // Origin and tile size must equal those BuildTile works with, or the tiles would not line up
    // and addTile could not link neighbours.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    impl_->mesh = dtAllocNavMesh();
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&params))) {
        Debug::LogError("NavMesh bake: the mesh could not be set up");
        Clear();
        return false;
    }

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    int tiles = 0;
    for (int z = 0; z < tilesZ; ++z) {
        for (int x = 0; x < tilesX; ++x) {
            const std::vector<int>& list = tileTris[static_cast<std::size_t>(z * tilesX + x)];
            if (list.empty()) continue;
            tris.clear();
            areas.clear();
            for (int t : list) {
                for (int k = 0; k < 3; ++k) {
                    // The indices still refer to the scene's full vertex array; only the triangle
                    // list is per tile, with `areas` running parallel to it.
                    tris.push_back(geometry.triangles[static_cast<std::size_t>(3 * t + k)]);
                }
                areas.push_back(allAreas[static_cast<std::size_t>(t)]);
            }
            int size = 0;
            unsigned char* data =
                impl_->BuildTile(ctx, cfg, verts, vertCount, tris, areas, x, z, settings, size);
            if (!data) continue;
            // With DT_TILE_FREE_DATA the mesh takes over the block, but only if adding succeeds;
            // on failure it is still ours to free. The bake goes on without that tile.
            if (dtStatusFailed(impl_->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                continue;
            }
            ++tiles;
        }
    }
    if (tiles == 0) {
        Debug::LogError("NavMesh bake: nothing walkable in the static geometry");
        Clear();
        return false;
    }
    // Binds the query to the new mesh; after a second bake it would otherwise still refer to the
    // freed one.
    if (dtStatusFailed(impl_->query->init(impl_->mesh, kMaxQueryNodes))) {
        Debug::LogError("NavMesh bake: the query could not be set up");
        Clear();
        return false;
    }
    return true;
}

bool NavMesh::SamplePosition(const Vector3& position, Vector3& hit, float maxDistance) const {
    if (empty() || !(maxDistance > 0.0f)) return false;
    const float half[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float out[3];
    if (!impl_->Nearest(position, half, ref, out)) return false;
    hit = Vector3(out[0], out[1], out[2]);
    // The search box reaches further at its corners than maxDistance. For a limit of 2, a point
    // 1.5 away in both x and z is 2.12 away and is refused, though `hit` has been written by then.
    return Vector3::Distance(hit, position) <= maxDistance;
}

// Snaps both ends to the mesh, finds the polygons between them, then pulls a straight line through
// these to get the corners. An unreachable goal still returns true, with a partial path; false
// means that an end is off the mesh or the search failed.
bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    path.Clear();
    if (empty()) return false;
    Impl& m = *impl_;
    // An end may lie up to 2 to the side of the mesh and 4 above or below it.
    const float half[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (!m.Nearest(from, half, startRef, start) || !m.Nearest(to, half, endRef, end)) {
        return false;
    }
    int polyCount = 0;
    const dtStatus status = m.query->findPath(startRef, endRef, start, end, &m.filter, m.pathPolys,
                                              &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    float target[3] = {end[0], end[1], end[2]};
    // Detour succeeds even when the goal cannot be reached and ends at the closest polygon it
    // found, so the last polygon shows whether the route arrives.
    const bool partial = m.pathPolys[polyCount - 1] != endRef;
    if (partial) {
        // Unreachable: head for the point of the last reached polygon nearest the goal.
        m.query->closestPointOnPoly(m.pathPolys[polyCount - 1], end, target, nullptr);
    }
    int cornerCount = 0;
    if (dtStatusFailed(m.query->findStraightPath(start, target, m.pathPolys, polyCount, m.straight,
                                                 m.straightFlags, m.straightPolys, &cornerCount,
                                                 kMaxPathPolys))) {
        return false;
    }
    // The first corner is the snapped start and the last is the target, which is why NavMeshAgent
    // begins at corner 1.
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(m.straight[3 * i], m.straight[3 * i + 1], m.straight[3 * i + 2]);
    }
    path.status = partial || dtStatusDetail(status, DT_PARTIAL_RESULT)
                      ? NavMeshPathStatus::PathPartial
                      : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
