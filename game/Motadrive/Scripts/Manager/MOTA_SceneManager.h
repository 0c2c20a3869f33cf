/*
 * Declares the state the vehicle component shares across a scene and the calls that change it. The
 * registered vehicle, camera, canvas, vehicle list and terrain list are public members, so other
 * components can read them directly from the one instance that MOTA_Singleton hands out. The
 * On...Spawned and On...Destroyed handlers take the object concerned as their argument. Private
 * helpers add or remove vehicles, aim the camera and run the terrain and multithreading routines.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"
#include "Motadrive/Scripts/Vehicle/MOTA_SceneTerrains.h"

namespace engine {
// Forward declarations are enough for the pointers and Refs below; a source that uses a vehicle's
// members includes MOTA_CarController.h itself.
class Camera;
class Terrain;
}  // namespace engine

class MOTA_Camera;
class MOTA_CarController;
class MOTA_UIManager;

/// The scene's registry of the vehicle component: the player vehicle, camera and canvas,
/// every vehicle, the terrains, and the global settings applied when it wakes.
class MOTA_SceneManager : public MOTA_Singleton<MOTA_SceneManager> {
  public:
    /// Per-terrain data for telling the ground under a wheel; the wheels read them through
    /// MOTA_SceneTerrains.
    using Terrains = MOTA_TerrainRecord;

    engine::Ref<MOTA_CarController> activePlayerVehicle;
    engine::Ref<MOTA_Camera> activePlayerCamera;
    engine::Ref<MOTA_UIManager> activePlayerCanvas;
    engine::Ref<engine::Camera> activeMainCamera;
    engine::Ref<MOTA_CarController> lastActivePlayerVehicle;
    bool registerLastVehicleAsPlayer = true;
    bool disableUIWhenNoPlayerVehicle = false;
    // MOTA_Skidmarks reads this for each rebuild: while it is false, the mesh is built on the main
    // thread, and once true, on a worker. A change therefore takes effect with the next rebuild.
    bool mutlithreadingSupported = false;
    std::vector<engine::Ref<MOTA_CarController>> allVehicles;
    std::vector<engine::Ref<engine::Terrain>> allTerrains;
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;
    bool asyncAttempted = false;
    bool asyncReceived = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterPlayer(MOTA_CarController* playerVehicle);
    void RegisterPlayer(MOTA_CarController* playerVehicle, bool isControllable);
    void RegisterPlayer(MOTA_CarController* playerVehicle, bool isControllable, bool engineState);
    void DeRegisterPlayer();
    // The body is empty, so a call has no effect.
    void CheckCanvas() {}
    void SetBehavior(int behaviorIndex);
    void ChangeCamera();
    void Transport(const engine::Vector3& position, const engine::Quaternion& rotation);
    void Transport(MOTA_CarController* vehicle, const engine::Vector3& position,
                   const engine::Quaternion& rotation);
    void Transport(MOTA_CarController* vehicle, const engine::Vector3& position,
                   const engine::Quaternion& rotation, bool resetVelocity);

    void MOTA_Events_OnMOTASpawned(MOTA_CarController* vehicle);
    void MOTA_Events_OnMOTAAISpawned(MOTA_CarController* vehicle);
    void MOTA_Events_OnMOTAPlayerDestroyed(MOTA_CarController* vehicle);
    void MOTA_Events_OnMOTAAIDestroyed(MOTA_CarController* vehicle);
    void MOTA_Events_OnMOTACameraSpawned(MOTA_Camera* camera);
    void MOTA_Events_OnMOTAUISpawned(MOTA_UIManager* ui);

  private:
    engine::Routine GetAllTerrains();
    engine::Routine CheckMT();
    void CheckingMT();
    void AddVehicle(MOTA_CarController* vehicle);
    void RemoveVehicle(MOTA_CarController* vehicle);
    void PointCameraAt(MOTA_CarController* vehicle);
    // Static, so it can only act on the vehicle passed in and not on the registered one.
    static void ResetMotion(MOTA_CarController* vehicle);
};
