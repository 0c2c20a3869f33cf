#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_TryGetComponentInChildren.h"

namespace engine {
class Rigidbody;
}

class IMOTA_Component;
class IMOTA_UpgradeComponent;
class MOTA_AeroDynamics;
class MOTA_Audio;
class MOTA_Axle;
class MOTA_Axles;
class MOTA_CarController;
class MOTA_Clutch;
class MOTA_Customizer;
class MOTA_Damage;
class MOTA_Differential;
class MOTA_Engine;
class MOTA_Gearbox;
class MOTA_GroundMaterials;
class MOTA_Input;
class MOTA_Lights;
class MOTA_Lod;
class MOTA_OtherAddons;
class MOTA_Particles;
class MOTA_Settings;
class MOTA_Stability;
class MOTA_WheelCollider;

/// Base of the vehicle hub. Each part getter finds its part lazily as the first direct child
/// object that carries it and caches it; a missing part is looked up again on the next read.
///
/// The base names the parts but includes none: each part's own source defines its getter and
/// setter (the engine's in MOTA_Engine.cpp, the axle lists in MOTA_Axles.cpp), and the hub's
/// source its lookup of itself, its wake (GetAllComponents) and ResetVehicle. A part's header is
/// thus compiled only by the code that uses that part.
class MOTA_MainComponent : public engine::Behaviour {
  public:
    using AxleList = std::vector<engine::Ref<MOTA_Axle>>;
    using WheelList = std::vector<engine::Ref<MOTA_WheelCollider>>;

    std::vector<engine::Ref<IMOTA_Component>> components;
    std::vector<engine::Ref<IMOTA_UpgradeComponent>> upgradeComponents;
    /// Raised by a wheel part when its tyre deflates or inflates; the hub passes them on to its
    /// sound. Wheels reach the hub only through its base, so the hub alone knows the wheel.
    engine::Event<> wheelDeflated;
    engine::Event<> wheelInflated;

    MOTA_Settings* MOTASettings();
    MOTA_GroundMaterials* MOTAGroundMaterials();

    MOTA_CarController* CarController();
    void SetCarController(MOTA_CarController* value);
    engine::Rigidbody* Rigid();
    void SetRigid(engine::Rigidbody* value);
    MOTA_Input* Inputs();
    void SetInputs(MOTA_Input* value);
    MOTA_Engine* Engine();
    void SetEngine(MOTA_Engine* value);
    MOTA_Clutch* Clutch();
    void SetClutch(MOTA_Clutch* value);
    MOTA_Gearbox* Gearbox();
    void SetGearbox(MOTA_Gearbox* value);
    MOTA_Differential* Differential();
    void SetDifferential(MOTA_Differential* value);
    MOTA_Axles* AxleManager();
    void SetAxleManager(MOTA_Axles* value);
    MOTA_AeroDynamics* AeroDynamics();
    void SetAeroDynamics(MOTA_AeroDynamics* value);
    MOTA_Audio* Audio();
    void SetAudio(MOTA_Audio* value);
    MOTA_Lights* Lights();
    void SetLights(MOTA_Lights* value);
    MOTA_Stability* Stability();
    void SetStability(MOTA_Stability* value);
    MOTA_Damage* Damage();
    void SetDamage(MOTA_Damage* value);
    MOTA_Particles* Particles();
    void SetParticles(MOTA_Particles* value);
    MOTA_Customizer* Customizer();
    void SetCustomizer(MOTA_Customizer* value);
    MOTA_Lod* LOD();
    void SetLOD(MOTA_Lod* value);
    MOTA_OtherAddons* OtherAddonsManager();
    void SetOtherAddonsManager(MOTA_OtherAddons* value);

    /// The axle whose left wheel lies furthest forward (local z); none with fewer than two
    /// axles. Axles without a left wheel part take no part. Recomputed on every read.
    MOTA_Axle* FrontAxle();
    /// The same with the rearmost left wheel.
    MOTA_Axle* RearAxle();
    /// Refilled in place on every read while the axle manager lists axles.
    const AxleList& PoweredAxles();
    const AxleList& BrakedAxles();
    const AxleList& SteeredAxles();
    const AxleList& HandbrakedAxles();
    /// Every wheel part below the hub, inactive ones included; refilled while empty.
    const WheelList& AllWheelColliders();
    void SetAllWheelColliders(WheelList value) { _allWheelColliders = std::move(value); }

    /// Fills every cache and initialises every part below the hub (the hub's wake).
    void GetAllComponents();
    /// Zeroes the hub's mirrored state, inputs and light flags.
    void ResetVehicle();

  private:
    /// The lazy rule of every part getter: a live cache is returned, otherwise the first direct
    /// child carrying the part is looked up and stored (none included).
    template <class T>
    T* ChildPart(engine::Ref<T>& cache) {
        if (!cache) cache = MOTA_TryGetComponentInChildren::Get<T>(gameObject());
        return cache.get();
    }
    MOTA_Axle* AxleByLeftWheelZ(bool front);
    template <class Flag>
    const AxleList& FilterAxles(AxleList& cache, Flag flag);

    engine::Ref<MOTA_Settings> _MOTASettings;
    engine::Ref<MOTA_GroundMaterials> _MOTAGroundMaterials;
    engine::Ref<MOTA_CarController> _carController;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<MOTA_Input> _inputs;
    engine::Ref<MOTA_Engine> _engine;
    engine::Ref<MOTA_Clutch> _clutch;
    engine::Ref<MOTA_Gearbox> _gearbox;
    engine::Ref<MOTA_Differential> _differential;
    engine::Ref<MOTA_Axles> _axles;
    engine::Ref<MOTA_Axle> _axleFront;
    engine::Ref<MOTA_Axle> _axleRear;
    AxleList _poweredAxles, _brakedAxles, _steeredAxles, _handbrakedAxles;
    engine::Ref<MOTA_AeroDynamics> _aero;
    engine::Ref<MOTA_Audio> _audio;
    engine::Ref<MOTA_Lights> _lights;
    engine::Ref<MOTA_Stability> _stability;
    engine::Ref<MOTA_Damage> _damage;
    engine::Ref<MOTA_Particles> _particles;
    engine::Ref<MOTA_OtherAddons> _otherAddons;
    WheelList _allWheelColliders;
    engine::Ref<MOTA_Customizer> _customizer;
    engine::Ref<MOTA_Lod> _LOD;
};
