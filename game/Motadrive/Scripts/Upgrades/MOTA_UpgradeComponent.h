#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Interface/IMOTA_UpgradeComponent.h"

class MOTA_Customizer;
class MOTA_CustomizationLoadout;

/// Base of the customisation managers: every change a manager makes goes into its vehicle's
/// loadout (`Refresh`) and, with the customizer's auto-save, into the preferences store.
/// Without a customizer on the vehicle each access logs an error line and does nothing.
class MOTA_UpgradeComponent : public MOTA_Component, public IMOTA_UpgradeComponent {
  public:
    /// The hub's hand-over at its wake; the manager's own initialisation is `Initialize()`.
    void Initialize(MOTA_CarController* connectedCarController) override;

    /// The vehicle's customizer; none, with the error line, when it has none.
    MOTA_Customizer* Customizer();
    MOTA_CustomizationLoadout* Loadout();
    void Save();
    void Load();
    void Refresh(engine::Behaviour* component);

  protected:
    /// The tail of every change: the loadout takes this manager's state and is stored when
    /// the customizer saves changes.
    void Commit();
};
