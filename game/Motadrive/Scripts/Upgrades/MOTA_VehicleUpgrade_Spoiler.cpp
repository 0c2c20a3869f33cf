/*
 * Puts the body paint on one material slot of the spoiler's renderer.
 */
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Spoiler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void MOTA_VehicleUpgrade_Spoiler::UpdatePaint(engine::Color color) {
    // -1 means nothing to paint, so it returns without an error line, unlike any other unusable
    // index.
    if (index == -1) return;
    if (!bodyRenderer) {
        engine::Debug::LogError("Body renderer of this spoiler is not selected!");
        return;
    }
    const auto& slots = bodyRenderer->materials();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= slots.size() || !slots[index]) {
        engine::Debug::LogError("Spoiler " + gameObject()->name + " has no material slot " +
                                std::to_string(index) + " to paint");
        return;
    }
    slots[index]->SetColor(id, color);
}
