/*
 * Holds the scene's shared vehicle state: the vehicle list, the active player vehicle with its
 * camera and canvas, the terrain records and the multithreading result. Awake subscribes to the
 * spawn and destroy events whose handlers maintain the list and references, and OnDestroy
 * unsubscribes. Registering a player only stores it and points the camera; Update notices the
 * difference and raises the change events. Start launches two routines that finish in later
 * frames, so terrain records are complete only once terrainsInitialized is true.
 */
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_RebindSaveLoad.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

void MOTA_SceneManager::Awake() {
    // Addresses are passed while the table is still empty, so both members must keep their place
    // for as long as they are published, and the flag tells when the table is filled.
    MOTA_SceneTerrains::Publish(this, &terrains, &terrainsInitialized);
    // Subscribing comes before the settings check, so vehicles are tracked even without settings.
    // Each pair added here needs its match in OnDestroy.
    MOTA_Events::OnMOTACameraSpawned.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTACameraSpawned);
    MOTA_Events::OnMOTASpawned.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTASpawned);
    MOTA_Events::OnMOTAAISpawned.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTAAISpawned);
    MOTA_Events::OnMOTAUISpawned.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTAUISpawned);
    MOTA_Events::OnMOTADestroyed.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTAPlayerDestroyed);
    MOTA_Events::OnMOTAAIDestroyed.Add(this, &MOTA_SceneManager::MOTA_Events_OnMOTAAIDestroyed);

    MOTA_Settings* settings = MOTASettings();
    if (!settings) return;
    if (settings->useTelemetry) {
        Instantiate(settings->MOTATelemetry.get(), Vector3::zero(), Quaternion::identity());
    }
    // An override that is off leaves the engine's present value as it is.
    if (settings->overrideFixedTimeStep) Time::SetFixedDeltaTime(settings->fixedTimeStep);
    if (settings->overrideFPS) Application::SetTargetFrameRate(settings->maxFPS);
    if (settings->overrideAutoSyncTransforms) {
        Physics::SetAutoSyncTransforms(settings->autoSyncTransforms);
    }
    if (settings->autoSaveLoadInputRebind) MOTA_RebindSaveLoad::Load();
}

void MOTA_SceneManager::Start() {
    StartRoutine(GetAllTerrains());
    StartRoutine(CheckMT());
}

void MOTA_SceneManager::Update() {
    if (MOTA_CarController* active = activePlayerVehicle.get()) {
        // Moving from vehicle A to B raises both events once. While there is no active vehicle
        // this block is skipped and the last one is kept, so going from A to none and back to A
        // raises nothing.
        if (active != lastActivePlayerVehicle.get()) {
            MOTA_Events::Event_OnVehicleChanged();
            MOTA_Events::Event_OnVehicleChangedToVehicle(active);
        }
        lastActivePlayerVehicle = active;
    }
    // A frame without a main camera keeps the previous one.
    if (Camera* main = Camera::main()) activeMainCamera = main;
}

// The counterpart of the load in Awake, under the same setting, so overrides made during the scene
// are stored when the manager is disabled.
void MOTA_SceneManager::OnDisable() {
    MOTA_Settings* settings = MOTASettings();
    if (settings && settings->autoSaveLoadInputRebind) MOTA_RebindSaveLoad::Save();
}

// Drops the same object and method pairs that Awake added, so no event calls into this manager
// after it is gone.
void MOTA_SceneManager::OnDestroy() {
    MOTA_Events::OnMOTACameraSpawned.Remove(this,
                                            &MOTA_SceneManager::MOTA_Events_OnMOTACameraSpawned);
    MOTA_Events::OnMOTASpawned.Remove(this, &MOTA_SceneManager::MOTA_Events_OnMOTASpawned);
    MOTA_Events::OnMOTAAISpawned.Remove(this, &MOTA_SceneManager::MOTA_Events_OnMOTAAISpawned);
    MOTA_Events::OnMOTAUISpawned.Remove(this, &MOTA_SceneManager::MOTA_Events_OnMOTAUISpawned);
    MOTA_Events::OnMOTADestroyed.Remove(this,
                                        &MOTA_SceneManager::MOTA_Events_OnMOTAPlayerDestroyed);
    MOTA_Events::OnMOTAAIDestroyed.Remove(this, &MOTA_SceneManager::MOTA_Events_OnMOTAAIDestroyed);
}

// Ignores null and vehicles already listed, so a spawn reported twice still leaves one entry.
void MOTA_SceneManager::AddVehicle(MOTA_CarController* vehicle) {
    if (!vehicle) return;
    for (const auto& v : allVehicles)
        if (v.get() == vehicle) return;
    allVehicles.emplace_back(vehicle);
}

// A null argument matches only empty entries, so the call then merely sweeps the list.
void MOTA_SceneManager::RemoveVehicle(MOTA_CarController* vehicle) {
    // Destroyed vehicles read empty; they go too.
    std::erase_if(allVehicles,
                  [vehicle](const Ref<MOTA_CarController>& v) { return v.get() == vehicle || !v; });
}

// With registerLastVehicleAsPlayer on, each newly spawned vehicle replaces the previous player. AI
// spawns go through their own handler, which only lists them.
void MOTA_SceneManager::MOTA_Events_OnMOTASpawned(MOTA_CarController* vehicle) {
    AddVehicle(vehicle);
    if (registerLastVehicleAsPlayer) RegisterPlayer(vehicle);
}

void MOTA_SceneManager::MOTA_Events_OnMOTAAISpawned(MOTA_CarController* vehicle) {
    AddVehicle(vehicle);
}

void MOTA_SceneManager::MOTA_Events_OnMOTAPlayerDestroyed(MOTA_CarController* vehicle) {
    RemoveVehicle(vehicle);
}

void MOTA_SceneManager::MOTA_Events_OnMOTAAIDestroyed(MOTA_CarController* vehicle) {
    RemoveVehicle(vehicle);
}

void MOTA_SceneManager::MOTA_Events_OnMOTACameraSpawned(MOTA_Camera* camera) {
    activePlayerCamera = camera;
}

void MOTA_SceneManager::MOTA_Events_OnMOTAUISpawned(MOTA_UIManager* ui) {
    activePlayerCanvas = ui;
}

void MOTA_SceneManager::PointCameraAt(MOTA_CarController* vehicle) {
    if (MOTA_Camera* camera = activePlayerCamera.get()) camera->SetTarget(vehicle);
}

void MOTA_SceneManager::RegisterPlayer(MOTA_CarController* playerVehicle) {
    activePlayerVehicle = playerVehicle;
    PointCameraAt(playerVehicle);
}

void MOTA_SceneManager::RegisterPlayer(MOTA_CarController* playerVehicle, bool isControllable) {
    if (playerVehicle) playerVehicle->canControl = isControllable;
    RegisterPlayer(playerVehicle);
}

// Control and engine are set before the camera turns to the vehicle. A null vehicle still replaces
// the active one.
void MOTA_SceneManager::RegisterPlayer(MOTA_CarController* playerVehicle, bool isControllable,
                                       bool engineState) {
    activePlayerVehicle = playerVehicle;
    if (playerVehicle) {
        playerVehicle->canControl = isControllable;
        playerVehicle->SetEngine(engineState);
    }
    PointCameraAt(playerVehicle);
}

void MOTA_SceneManager::DeRegisterPlayer() {
    // Control must be taken away before the reset below, which loses the only pointer used here.
    // The engine keeps its state.
    if (MOTA_CarController* active = activePlayerVehicle.get()) active->canControl = false;
    activePlayerVehicle.reset();
    if (MOTA_Camera* camera = activePlayerCamera.get()) camera->RemoveTarget();
}

void MOTA_SceneManager::SetBehavior(int behaviorIndex) {
    if (MOTA_Settings* settings = MOTASettings()) {
        settings->overrideBehavior = true;
        settings->behaviorSelectedIndex = behaviorIndex;
    }
    // Raised after the settings are written, so a listener that reads them sees the new index.
    MOTA_Events::Event_OnBehaviorChanged();
}

void MOTA_SceneManager::ChangeCamera() {
    if (MOTA_Camera* camera = activePlayerCamera.get()) camera->ChangeCamera();
}

// Expects a vehicle that is not null; Transport checks that first. Wheel torque is cleared along
// with the velocities, since torque left on the wheels would push the vehicle off again.
void MOTA_SceneManager::ResetMotion(MOTA_CarController* vehicle) {
    if (Rigidbody* body = vehicle->Rigid()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    for (const auto& wheel : vehicle->AllWheelColliders()) {
        engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
        if (collider) collider->motorTorque = 0.0f;
    }
}

// The active vehicle may be null here; the last overload returns early in that case.
void MOTA_SceneManager::Transport(const Vector3& position, const Quaternion& rotation) {
    Transport(activePlayerVehicle.get(), position, rotation);
}

void MOTA_SceneManager::Transport(MOTA_CarController* vehicle, const Vector3& position,
                                  const Quaternion& rotation) {
    Transport(vehicle, position, rotation, true);
}

void MOTA_SceneManager::Transport(MOTA_CarController* vehicle, const Vector3& position,
                                  const Quaternion& rotation, bool resetVelocity) {
    if (!vehicle) return;
    // Without the reset the vehicle arrives with the velocity it had, even if the new rotation
    // faces another way.
    if (resetVelocity) ResetMotion(vehicle);
    vehicle->transform()->SetPositionAndRotation(position, rotation);
}

// Lists the active terrains after one physics step and reads their data after another. With no
// terrain it ends early and terrainsInitialized is not set.
Routine MOTA_SceneManager::GetAllTerrains() {
    co_await WaitForFixedUpdate{};
    allTerrains.clear();
    for (Terrain* terrain : Terrain::activeTerrains()) allTerrains.emplace_back(terrain);
    co_await WaitForFixedUpdate{};
    if (allTerrains.empty()) co_return;

    // One record per listed terrain, so index i means the same terrain in both lists. A terrain
    // without data keeps a default record instead of shifting the others.
    terrains.assign(allTerrains.size(), Terrains{});
    for (const auto& ref : allTerrains) {
        Terrain* terrain = ref.get();
        if (terrain && !terrain->terrainData) {
            Debug::LogError("Terrain data of the " + terrain->gameObject()->name +
                            " is missing! Check the terrain data...");
            co_await NextFrame{};
        }
    }
    for (size_t i = 0; i < allTerrains.size(); ++i) {
        Terrain* terrain = allTerrains[i].get();
        // Checked again because the waits above let frames pass, in which a terrain may have been
        // destroyed.
        if (!terrain || !terrain->terrainData) continue;
        Terrains& record = terrains[i];
        record.terrain = terrain;
        record.mTerrainData = terrain->terrainData;
        if (auto* collider = terrain->GetComponent<TerrainCollider>()) {
            record.terrainCollider = collider->sharedMaterial();
        }
        record.alphamapWidth = record.mTerrainData->alphamapWidth();
        record.alphamapHeight = record.mTerrainData->alphamapHeight();
        record.mSplatmapData =
            record.mTerrainData->GetAlphamaps(0, 0, record.alphamapWidth, record.alphamapHeight);
        const int texels = record.alphamapWidth * record.alphamapHeight;
        // The splat data holds one weight per texel and texture, so the division gives the texture
        // count: 512 x 512 texels with 1,048,576 values make 4. An empty map gives 0 instead of
        // dividing by zero.
        record.mNumTextures = texels > 0 ? static_cast<float>(record.mSplatmapData.Length()) /
                                               static_cast<float>(texels)
                                         : 0.0f;
    }
    // Set last, so a reader that sees the flag finds the records filled.
    terrainsInitialized = true;
}

void MOTA_SceneManager::CheckingMT() {
    asyncAttempted = true;
    asyncReceived = false;
    // The callback may run after this manager is destroyed, so it holds a Ref it can test rather
    // than a bare this.
    Ref<MOTA_SceneManager> self = this;
    Tasks::Run([](CancellationToken) {},
               [self] {
                   if (MOTA_SceneManager* manager = self.get()) manager->asyncReceived = true;
               });
}

// Sends an empty job through the task system and judges support by whether its completion arrives
// within about a second. With the setting off, no job is sent and the result is false.
Routine MOTA_SceneManager::CheckMT() {
    asyncAttempted = false;
    asyncReceived = false;
    MOTA_Settings* settings = MOTASettings();
    if (!settings || !settings->multithreading) {
        mutlithreadingSupported = false;
        co_return;
    }
    CheckingMT();
    float timer = 1.0f;
    // Counts down in frame time, at 0.02 s a frame about 50 frames. The full wait is taken even if
    // the answer comes early.
    while (timer > 0.0f) {
        timer -= Time::deltaTime();
        co_await NextFrame{};
    }
    mutlithreadingSupported = asyncAttempted && asyncReceived;
    if (!mutlithreadingSupported) {
        Debug::LogWarning(
            "Multithreading is disabled on this platform, async can't be used with it. Regular "
            "methods will be used.");
    }
    co_await NextFrame{};
}
