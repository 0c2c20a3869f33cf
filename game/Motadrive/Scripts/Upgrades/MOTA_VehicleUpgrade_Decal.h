#pragma once
#include <memory>

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Material;
}

/// A decal place on the body; it shows the chosen decal on the renderer of its own object.
class MOTA_VehicleUpgrade_Decal : public MOTA_Component {
  public:
    /// Slot 0 of the renderer on this object takes the material; none keeps what it shows.
    void SetDecal(std::shared_ptr<engine::Material> material);
};
