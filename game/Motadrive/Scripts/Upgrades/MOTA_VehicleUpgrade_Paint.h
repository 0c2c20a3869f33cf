#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Material;
}

/// A paintable body material: every renderer slot of the vehicle that shows it gets its own
/// instance, which takes the paint.
class MOTA_VehicleUpgrade_Paint : public MOTA_Component {
  public:
    std::shared_ptr<engine::Material> paintMaterial;
    std::string id = "_DiffuseColor";  ///< colour property painted
    std::vector<std::shared_ptr<engine::Material>> instanceMaterials;

    /// Without `paintMaterial` an error line, and the painter disables itself.
    void UpdatePaint(engine::Color color);
};
