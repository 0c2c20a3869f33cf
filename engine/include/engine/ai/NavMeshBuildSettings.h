#pragma once

namespace engine {

/// How a navigation mesh is baked: the agent it is made for and the voxel grid it is made on.
struct NavMeshBuildSettings {
    // Defaults are vehicle-sized: a town of streets bakes in seconds, not minutes.
    float agentRadius = 1.0f;    ///< m kept clear of walls
    float agentHeight = 2.0f;    ///< m of headroom
    float agentClimb = 0.4f;     ///< m of step that still counts as walkable
    float agentSlope = 45.0f;    ///< degrees, steepest walkable slope
    float cellSize = 0.5f;       ///< m, horizontal voxel size
    float cellHeight = 0.25f;    ///< m, vertical voxel size
    int tileSize = 64;           ///< cells along a tile's side; big scenes bake tile by tile
    float minRegionArea = 2.0f;  ///< m², smaller islands are dropped
};

}  // namespace engine
