#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Neon.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MOTA_VehicleUpgrade_Neon::SetNeonMaterial(std::shared_ptr<engine::Material> material) {
    if (!material) return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(std::move(material));
}
