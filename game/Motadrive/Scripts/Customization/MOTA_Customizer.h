#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"

class MOTA_VehicleUpgrade_CustomizationManager;
class MOTA_VehicleUpgrade_DecalManager;
class MOTA_VehicleUpgrade_NeonManager;
class MOTA_VehicleUpgrade_PaintManager;
class MOTA_VehicleUpgrade_SirenManager;
class MOTA_VehicleUpgrade_SpoilerManager;
class MOTA_VehicleUpgrade_UpgradeManager;
class MOTA_VehicleUpgrade_WheelManager;

/// The vehicle's customisation: owns its loadout, keeps it in the preferences store under
/// `saveFileName` and puts it on the vehicle through the eight upgrade managers below it.
class MOTA_Customizer : public MOTA_Component {
  public:
    static constexpr int executionOrder = 10;

    enum class InitializeMethod {
        WhenWaking = 0,
        WhenEnabled = 1,
        WhenStarting = 2,
        AfterPhysicsStep = 3
    };

    /// Preference key of the loadout; a vehicle built without one takes its root's name.
    std::string saveFileName;
    bool autoInitialize = true;
    bool autoLoadLoadout = true;
    bool autoSave = true;
    InitializeMethod initializeMethod = InitializeMethod::WhenStarting;
    std::unique_ptr<MOTA_CustomizationLoadout> loadout =
        std::make_unique<MOTA_CustomizationLoadout>();

    /// The first manager of each kind below the customizer, inactive ones included; cached.
    MOTA_VehicleUpgrade_PaintManager* PaintManager();
    MOTA_VehicleUpgrade_WheelManager* WheelManager();
    MOTA_VehicleUpgrade_UpgradeManager* UpgradeManager();
    MOTA_VehicleUpgrade_SpoilerManager* SpoilerManager();
    MOTA_VehicleUpgrade_SirenManager* SirenManager();
    MOTA_VehicleUpgrade_CustomizationManager* CustomizationManager();
    MOTA_VehicleUpgrade_DecalManager* DecalManager();
    MOTA_VehicleUpgrade_NeonManager* NeonManager();

    /// The loadout, a default one when there is none.
    MOTA_CustomizationLoadout* GetLoadout();
    void Save();
    /// Takes the stored loadout when the key exists; see MOTA_CustomizationLoadout::FromJsonText
    /// for stored text that does not fit.
    void Load();
    /// Puts the loadout on the vehicle: paint, wheel, upgrades, spoiler, siren, tuning, decal,
    /// neon.
    void Initialize();
    using MOTA_Component::Initialize;
    /// Forgets the stored loadout and gives the vehicle back its authored parts and values.
    void Delete();
    void HideAll();
    void ShowAll();
    void Reload() override {}

    /// Whether a manager change stores the loadout now: `autoSave`, except while a hold is
    /// kept. Putting a loadout on the vehicle holds saves (the store keeps the text it was read
    /// from, even one that had to be corrected), and so does `Delete` (it must not write back
    /// the key it just deleted).
    bool SavesChanges() const { return autoSave && _saveHolds == 0; }

    /// Holds the managers' saves while it lives.
    class SaveHold {
      public:
        explicit SaveHold(MOTA_Customizer* customizer);
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

      private:
        engine::Ref<MOTA_Customizer> _customizer;
    };

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    engine::Routine InitializeAfterPhysicsStep();

    int _saveHolds = 0;
    engine::Ref<MOTA_VehicleUpgrade_PaintManager> _paintManager;
    engine::Ref<MOTA_VehicleUpgrade_WheelManager> _wheelManager;
    engine::Ref<MOTA_VehicleUpgrade_UpgradeManager> _upgradeManager;
    engine::Ref<MOTA_VehicleUpgrade_SpoilerManager> _spoilerManager;
    engine::Ref<MOTA_VehicleUpgrade_SirenManager> _sirenManager;
    engine::Ref<MOTA_VehicleUpgrade_CustomizationManager> _customizationManager;
    engine::Ref<MOTA_VehicleUpgrade_DecalManager> _decalManager;
    engine::Ref<MOTA_VehicleUpgrade_NeonManager> _neonManager;
};
