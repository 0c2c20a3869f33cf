#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class MOTA_WheelCollider;

/// Fits every wheel with a model of the changeable-wheels asset, mirrored on the right side,
/// and sizes the wheel colliders to it. The authored models are hidden, not removed, so
/// `Restore` shows them again with their authored radius.
class MOTA_VehicleUpgrade_WheelManager : public MOTA_UpgradeComponent {
  public:
    int wheelIndex = -1;  ///< into the changeable-wheels asset; -1 the authored wheels

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// A copy of the prefab on every wheel model, in place of the one fitted before. With
    /// `applyRadius` each wheel collider takes the copy's largest extent as its radius.
    void ChangeWheels(const engine::Prefab* wheel, bool applyRadius);
    /// The asset's entry, put into the loadout and stored; -1 only records "none".
    void UpdateWheel(int index);
    void UpdateWheelWithoutSave(int index);
    void Restore();

  private:
    /// What one wheel part wore as authored and wears now.
    struct FittedWheel {
        engine::Ref<MOTA_WheelCollider> wheel;
        std::vector<engine::Ref<engine::GameObject>> authored;  ///< the model's children
        engine::Ref<engine::GameObject> fitted;                 ///< our copy, none while authored
        float authoredRadius = 0.0f;                            ///< m
    };

    /// Every wheel part with a model, with its authored children and radius; taken once.
    void CaptureAuthored();
    bool ApplyEntry(int index);

    std::vector<FittedWheel> _wheels;
    bool _captured = false;
};
