#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Decal.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MOTA_VehicleUpgrade_Decal::SetDecal(std::shared_ptr<engine::Material> material) {
    if (!material) return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(std::move(material));
}
