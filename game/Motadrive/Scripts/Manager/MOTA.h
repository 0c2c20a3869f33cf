#pragma once
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Enum/MOTA_TransmissionType.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"

namespace engine {
class Prefab;
}

class MOTA_CarController;

/// One-line entry points of the vehicle component for the game and the vehicle UI. The scene
/// manager meant here is the scene's singleton, created on first use.
class MOTA {
  public:
    static MOTA_CarController* SpawnMOTA(const engine::Prefab* vehicleTemplate,
                                         const engine::Vector3& position,
                                         const engine::Quaternion& rotation,
                                         bool registerAsPlayerVehicle, bool isControllable,
                                         bool isEngineRunning);
    static void RegisterPlayerVehicle(MOTA_CarController* vehicle);
    static void RegisterPlayerVehicle(MOTA_CarController* vehicle, bool isControllable);
    static void RegisterPlayerVehicle(MOTA_CarController* vehicle, bool isControllable,
                                      bool engineState);
    static void DeRegisterPlayerVehicle();
    static void SetControl(MOTA_CarController* vehicle, bool isControllable);
    /// Writes canControl, as SetControl does.
    static void SetExternalControl(MOTA_CarController* vehicle, bool isExternal);
    static void SetEngine(MOTA_CarController* vehicle, bool engineState);
    static void SetMobileController(MOTA_Settings::MobileController mobileController);
    static void SetAutomaticGear(MOTA_CarController* vehicle, bool state);
    static void SetAutomaticGear(MOTA_CarController* vehicle,
                                 MOTA_TransmissionType transmissionType);
    static void StartStopRecord(MOTA_CarController* vehicle);
    static void StartStopReplay(MOTA_CarController* vehicle);
    static void StartStopReplay(MOTA_CarController* vehicle,
                                const MOTA_Recorder::RecordedClip& recordedClip);
    static void StopRecordReplay(MOTA_CarController* vehicle);
    static void SetBehavior(int behaviorIndex);
    static void ChangeCamera();
    static void Transport(const engine::Vector3& position, const engine::Quaternion& rotation);
    static void Transport(MOTA_CarController* vehicle, const engine::Vector3& position,
                          const engine::Quaternion& rotation);
    static void Transport(MOTA_CarController* vehicle, const engine::Vector3& position,
                          const engine::Quaternion& rotation, bool resetVelocity);
    static void CleanSkidmarks();
    static void CleanSkidmarks(int index);
    static void Repair(MOTA_CarController* carController);
    /// The game's repair of the player vehicle: repair request, then full health.
    static void Repair();
};

/// The vehicle component's version text.
class MOTA_Version {
  public:
    static constexpr const char* version = "1.0.0";
};

/// Asset paths exist only in the authoring tools.
class MOTA_GetAssetPath {
  public:
    template <class T>
    static std::string GetAssetPath(const T& pathObject) {
        return {};
    }
};
