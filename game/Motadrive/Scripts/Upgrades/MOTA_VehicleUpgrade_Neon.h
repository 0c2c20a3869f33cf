#pragma once
#include <memory>

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Material;
}

/// The underglow below the body; it shows the chosen neon on the renderer of its own object.
class MOTA_VehicleUpgrade_Neon : public MOTA_Component {
  public:
    /// Slot 0 of the renderer on this object takes the material; none keeps what it shows.
    void SetNeonMaterial(std::shared_ptr<engine::Material> material);
};
