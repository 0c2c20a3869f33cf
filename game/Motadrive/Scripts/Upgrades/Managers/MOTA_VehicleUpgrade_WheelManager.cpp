/*
 * Swaps the models under each wheel part for copies of a chosen prefab and can undo the swap.
 * CaptureAuthored records the original children and collider radius once, and the other steps work
 * from that record. Initialize, UpdateWheel and UpdateWheelWithoutSave go through ApplyEntry,
 * which resolves an index to a prefab and passes it to ChangeWheels.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RendererBounds.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_ChangableWheels.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

namespace {

/// The largest half-size of the box around the object's renderers, measured unrotated.
float MaxBoundsExtent(engine::GameObject& object) {
    // The box is aligned to the world axes, so a turned wheel would measure too large: a square
    // outline with half-size 0.3 turned by 45 degrees in its plane gives about 0.42. The rotation
    // is put back before either return.
    engine::Transform* t = object.transform();
    const engine::Quaternion rotation = t->rotation();
    t->SetRotation(engine::Quaternion::identity());
    engine::Bounds box;
    const bool any = engine::RenderersBounds(object, box);
    t->SetRotation(rotation);
    if (!any) return 0.0f;
    return std::max({box.extents.x, box.extents.y, box.extents.z});
}

}  // namespace

void MOTA_VehicleUpgrade_WheelManager::CaptureAuthored() {
    if (_captured) return;
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    // Set only once a car controller exists, so a call made too early can be repeated later.
    _captured = true;
    for (const auto& ref : hub->AllWheelColliders()) {
        MOTA_WheelCollider* wheel = ref.get();
        if (!wheel || !wheel->wheelModel) continue;
        FittedWheel entry;
        entry.wheel = wheel;
        // This must run before a copy is fitted. Copies become children of the same wheel model
        // and would otherwise be recorded as authored.
        for (engine::Transform* child : wheel->wheelModel->children())
            entry.authored.emplace_back(child->gameObject());
        if (engine::WheelCollider* collider = wheel->WheelCollider())
            entry.authoredRadius = collider->radius;
        _wheels.push_back(std::move(entry));
    }
}

void MOTA_VehicleUpgrade_WheelManager::ChangeWheels(const engine::Prefab* wheel, bool applyRadius) {
    if (!wheel) return;
    CaptureAuthored();
    for (FittedWheel& entry : _wheels) {
        MOTA_WheelCollider* part = entry.wheel.get();
        if (!part || !part->wheelModel) continue;
        for (const auto& child : entry.authored)
            if (child) child->SetActive(false);
        // The copy fitted before goes, so changing wheels never piles up hidden copies.
        if (engine::GameObject* old = entry.fitted.get()) {
            old->SetActive(false);
            engine::Object::Destroy(old);
        }
        engine::GameObject* copy = engine::Instantiate(
            wheel, engine::Vector3::zero(), engine::Quaternion::identity(), part->wheelModel.get());
        if (!copy) continue;
        copy->SetActive(true);
        entry.fitted = copy;
        // Wheels with a positive local x get their copy mirrored by negating the x scale, so 1
        // becomes -1; the others keep the prefab's scale.
        if (part->transform()->localPosition().x > 0.0f) {
            engine::Vector3 scale = copy->transform()->localScale();
            scale.x = -scale.x;
            copy->transform()->SetLocalScale(scale);
        }
        if (!applyRadius) continue;
        const float radius = MaxBoundsExtent(*copy);
        // A copy without renderers measures 0, and the collider then keeps its current radius
        // instead of collapsing.
        if (engine::WheelCollider* collider = part->WheelCollider(); collider && radius > 0.0f)
            collider->radius = radius;
    }
}

bool MOTA_VehicleUpgrade_WheelManager::ApplyEntry(int index) {
    MOTA_ChangableWheels* asset = MOTA_ChangableWheels::Instance();
    // Negative values are refused before the cast to an unsigned type. A missing asset ends in the
    // same error line as a bad index.
    if (!asset || index < 0 || static_cast<size_t>(index) >= asset->wheels.size()) {
        engine::Debug::LogError("MOTA_ChangableWheels doesn't have that wheelIndex numbered " +
                                std::to_string(index));
        return false;
    }
    const auto prefab = asset->wheels[index].Wheel();
    if (!prefab) return false;
    ChangeWheels(prefab.get(), true);
    return true;
}

void MOTA_VehicleUpgrade_WheelManager::UpdateWheel(int index) {
    // The entry is applied before wheelIndex changes, so a refused index leaves both the recorded
    // index and the fitted wheels as they were.
    if (index != -1 && !ApplyEntry(index)) return;
    wheelIndex = index;
    if (index != -1) Commit();
}

void MOTA_VehicleUpgrade_WheelManager::UpdateWheelWithoutSave(int index) {
    if (index != -1 && !ApplyEntry(index)) return;
    wheelIndex = index;
}

void MOTA_VehicleUpgrade_WheelManager::Initialize() {
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    CaptureAuthored();
    wheelIndex = -1;
    // ApplyEntry is called directly, so loading does not commit. When the entry cannot be applied,
    // wheelIndex stays at -1.
    if (loadout->wheel != -1 && ApplyEntry(loadout->wheel)) wheelIndex = loadout->wheel;
}

// Works only on captured wheels; if nothing was captured, just the index is reset. The capture
// itself is kept, so a later ChangeWheels reuses the same authored children and radius.
void MOTA_VehicleUpgrade_WheelManager::Restore() {
    wheelIndex = -1;
    for (FittedWheel& entry : _wheels) {
        if (engine::GameObject* old = entry.fitted.get()) {
            old->SetActive(false);
            engine::Object::Destroy(old);
        }
        entry.fitted = nullptr;
        for (const auto& child : entry.authored)
            if (child) child->SetActive(true);
        MOTA_WheelCollider* part = entry.wheel.get();
        if (engine::WheelCollider* collider = part ? part->WheelCollider() : nullptr)
            collider->radius = entry.authoredRadius;
    }
}
