#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

/// A height field spanning the data's size from the object's position (its corner), rotation
/// and scale ignored. Rebuilt when the data's heights change.
class TerrainCollider : public Collider {
  public:
    const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data);

    /// The data version the current shape was built from.
    std::uint64_t builtVersion() const { return builtVersion_; }

  protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;
    Bounds LocalBounds() const override;
    bool HasShape() const override { return terrainData_ != nullptr; }

  private:
    std::shared_ptr<TerrainData> terrainData_;
    mutable std::uint64_t builtVersion_ = 0;
};

}  // namespace engine
