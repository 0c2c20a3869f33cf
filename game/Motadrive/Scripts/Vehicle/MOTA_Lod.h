#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

class MOTA_AeroDynamics;
class MOTA_Audio;
class MOTA_Damage;
class MOTA_Lights;
class MOTA_Particles;
class MOTA_Stability;
class MOTA_WheelBlur;
class MOTA_WheelCollider;

/// Lowers the cost of a vehicle far from the main camera: by distance it switches the wheels'
/// alignment and skid marks and enables or disables whole parts (level 0 near, 3 farthest).
class MOTA_Lod : public MOTA_Component {
  public:
    static constexpr int executionOrder = 10;

    std::vector<engine::Ref<MOTA_WheelCollider>> wheelColliders;
    engine::Ref<MOTA_Lights> lights;
    engine::Ref<MOTA_Audio> audios;
    engine::Ref<MOTA_AeroDynamics> aeroDynamics;
    engine::Ref<MOTA_Stability> stability;
    engine::Ref<MOTA_Damage> damage;
    engine::Ref<MOTA_Particles> particles;
    engine::Ref<MOTA_WheelBlur> wheelBlur;
    bool forceToFirstLevel = false;
    bool forceToLatestLevel = false;  ///< holds level 2
    int currentLODLevel = 0;          ///< [0, 3]
    int currentLODLevel_Old = 0;      ///< [0, 3], the previous frame's
    float lodFactor = 0.8f;           ///< distance scale, meaningful in [0.1, 1]

    /// 0.5 … 1.5, scaling the 50, 60 and 75 m bounds of the levels.
    float LODFactor() const;
    /// The level for the main camera's distance; 0 without a main camera.
    int GetLODLevel();
    /// Applies currentLODLevel to the wheels and parts.
    void LODLevelChanged();

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
