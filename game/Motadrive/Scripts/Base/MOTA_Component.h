#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Interface/IMOTA_Component.h"

class MOTA_CarController;
class MOTA_GroundMaterials;
class MOTA_MainComponent;
class MOTA_Settings;

/// Base of every vehicle part. A part lives below its vehicle's hub, finds the hub among its
/// parents and registers itself there; without a hub it disables itself with an error line.
/// Enabling or disabling a part clears its transient state (its reload operation).
///
/// The base knows no part type: each part says how it joins its hub (`RegisterWith`) and what
/// its reload clears (`Reload`).
class MOTA_Component : public engine::Behaviour, public IMOTA_Component {
  public:
    MOTA_Settings* MOTASettings();
    MOTA_GroundMaterials* MOTAGroundMaterials();

    /// Found among the part's own object and its parents, inactive ones included, and
    /// registered with on the first successful lookup; none when the vehicle has no hub.
    MOTA_CarController* CarController();
    void SetCarController(MOTA_CarController* carController);

    void Initialize(MOTA_CarController* connectedCarController) override;
    /// Stores the hub and lets `component` take its place there (`RegisterWith`).
    void Register(MOTA_CarController* carController, MOTA_Component* component);

    /// The part's place on its hub: points the hub's matching cache at the part, or hands the
    /// part to the holder it belongs to. Running it twice changes nothing. A part that needs a
    /// holder the vehicle lacks disables itself. Parts the hub keeps no record of leave it.
    virtual void RegisterWith(MOTA_MainComponent& hub) {}
    /// Clears the part's transient state; run whenever the part is enabled or disabled.
    virtual void Reload() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// Whether a part without a hub is a fault (logged and disabled); a trailer attacher may
    /// stand alone.
    virtual bool NeedsCarController() const { return true; }
    /// The hub seen through what every hub has (body, part caches), for parts that need no
    /// more of it; none without a hub.
    MOTA_MainComponent* Hub();

  private:
    engine::Ref<MOTA_Settings> _MOTASettings;
    engine::Ref<MOTA_GroundMaterials> _MOTAGroundMaterials;
    engine::Ref<MOTA_CarController> _carController;
};
