#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/TerrainData.h"

namespace engine {

/// A terrain in the scene: its data and where it lies (its transform's position is the corner
/// of the field). The collider that makes it solid is a TerrainCollider on the same object.
class Terrain : public Behaviour {
  public:
    std::shared_ptr<TerrainData> terrainData;

    Vector3 GetPosition() const;
    /// Enabled terrains on active objects of the current world, in scene order.
    static std::vector<Terrain*> activeTerrains();
};

}  // namespace engine
