#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Interface/IMOTA_Component.h"

class MOTA_CarController;
class MOTA_GroundMaterials;
class MOTA_Settings;

/// Base of every vehicle part. A part lives below its vehicle's hub, finds the hub among its
/// parents and registers itself there; without a hub it disables itself with an error line.
/// Enabling or disabling a part clears its transient state (its reload operation).
class MOTA_Component : public engine::Behaviour, public IMOTA_Component {
  public:
    MOTA_Settings* MOTASettings();
    MOTA_GroundMaterials* MOTAGroundMaterials();

    /// Found among the part's own object and its parents, inactive ones included, and
    /// registered with on the first successful lookup; none when the vehicle has no hub.
    MOTA_CarController* CarController();
    void SetCarController(MOTA_CarController* carController);

    void Initialize(MOTA_CarController* connectedCarController) override;
    /// Stores the hub and points the hub's matching cache at `component`.
    void Register(MOTA_CarController* carController, MOTA_Component* component);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ReloadByType();

    engine::Ref<MOTA_Settings> _MOTASettings;
    engine::Ref<MOTA_GroundMaterials> _MOTAGroundMaterials;
    engine::Ref<MOTA_CarController> _carController;
};
