#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Paint.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void MOTA_VehicleUpgrade_Paint::UpdatePaint(engine::Color color) {
    if (!paintMaterial) {
        engine::Debug::LogError(
            "Body material is not selected for this painter, disabling this painter!");
        SetEnabled(false);
        return;
    }
    if (instanceMaterials.empty()) {
        // A slot keeps its instance once made, so a later search finds no shared slot left.
        engine::GameObject* vehicle = transform()->root()->gameObject();
        for (engine::MeshRenderer* renderer :
             vehicle->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const auto& shared = renderer->sharedMaterials();
            for (size_t slot = 0; slot < shared.size(); ++slot) {
                if (shared[slot] != paintMaterial) continue;
                instanceMaterials.push_back(renderer->materials()[slot]);
            }
        }
    }
    for (const auto& instance : instanceMaterials)
        if (instance) instance->SetColor(id, color);
}
