#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/TerrainData.h"

namespace engine {
class Terrain;
}

/// Per-terrain data for telling the ground under a wheel.
struct MOTA_TerrainRecord {
    engine::Ref<engine::Terrain> terrain;
    std::shared_ptr<engine::TerrainData> mTerrainData;
    /// The shared physics material of the terrain's collider.
    std::shared_ptr<engine::PhysicMaterial> terrainCollider;
    int alphamapWidth = 0;           ///< texels
    int alphamapHeight = 0;          ///< texels
    engine::SplatMap mSplatmapData;  ///< [y][x][layer] over the whole map
    float mNumTextures = 0.0f;       ///< texture layers
};

/// The scene's terrain records as the wheel parts read them. The scene manager publishes its
/// own when it wakes, so a wheel never reaches up to the manager; they read as none once that
/// manager has ended, so a new scene or world starts without them.
class MOTA_SceneTerrains {
  public:
    using Records = std::vector<MOTA_TerrainRecord>;

    /// `records` and `initialized` belong to `owner` and are read for as long as it lives; a
    /// live publisher keeps its place.
    static void Publish(engine::Behaviour* owner, const Records* records, const bool* initialized) {
        if (_owner) return;
        _owner = owner;
        _records = records;
        _initialized = initialized;
    }

    /// The published records once they are complete; none before, or without a live publisher.
    static const Records* Initialized() {
        if (!_owner || !*_initialized) return nullptr;
        return _records;
    }

  private:
    static inline engine::Ref<engine::Behaviour> _owner;
    static inline const Records* _records = nullptr;
    static inline const bool* _initialized = nullptr;
};
