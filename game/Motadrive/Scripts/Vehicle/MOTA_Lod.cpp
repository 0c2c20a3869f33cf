/*
 * Picks a detail level from the distance to the main camera and switches the vehicle's costly
 * parts to match. Awake collects the parts from the hub, Update works out the level, and
 * LODLevelChanged applies whatever currentLODLevel holds. The level therefore has to be set before
 * LODLevelChanged is called. A measured level is applied only when it differs from the previous
 * frame's, a forced one every frame.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using engine::Mathf;

namespace {

constexpr float kLevel1Distance = 50.0f;  ///< m at a factor of 1
constexpr float kLevel2Distance = 60.0f;  ///< m
constexpr float kLevel3Distance = 75.0f;  ///< m

template <class T>
void Switch(const engine::Ref<T>& part, bool enabled) {
    // An empty reference is skipped, so a vehicle need not have every part.
    if (T* p = part.get()) p->SetEnabled(enabled);
}

}  // namespace

MOTA_Lod* MOTA_MainComponent::LOD() {
    return ChildPart(_LOD);
}

void MOTA_MainComponent::SetLOD(MOTA_Lod* value) {
    _LOD = value;
}

void MOTA_Lod::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetLOD(this);
}

float MOTA_Lod::LODFactor() const {
    // The default lodFactor of 0.8 gives about 1.28, which puts the bounds near 64, 77 and 96 m.
    // Values outside 0.1 to 1 act like the nearer end.
    return 0.5f + Mathf::Clamp01((lodFactor - 0.1f) / 0.9f);
}

int MOTA_Lod::GetLODLevel() {
    // Read from a scene manager that is already there: a far vehicle is no reason to make one.
    MOTA_SceneManager* scene = MOTA_SceneManager::Live();
    engine::Camera* camera = scene ? scene->activeMainCamera.get() : nullptr;
    if (!camera) return 0;
    const float d =
        engine::Vector3::Distance(transform()->position(), camera->transform()->position());
    const float f = LODFactor();
    if (d < kLevel1Distance * f) return 0;
    if (d < kLevel2Distance * f) return 1;
    if (d < kLevel3Distance * f) return 2;
    return 3;
}

void MOTA_Lod::LODLevelChanged() {
    if (currentLODLevel < 0 || currentLODLevel > 3) return;
    // Level 0 turns everything here on, level 1 leaves just the audio running, and levels 2 and 3
    // both turn all of it off.
    const bool near = currentLODLevel == 0;
    const bool audible = currentLODLevel <= 1;
    for (const auto& ref : wheelColliders) {
        if (MOTA_WheelCollider* wheel = ref.get()) {
            wheel->alignWheels = near;
            wheel->drawSkid = near;
        }
    }
    Switch(lights, near);
    Switch(audios, audible);
    Switch(aeroDynamics, near);
    Switch(stability, near);
    Switch(damage, near);
    Switch(particles, near);
    Switch(wheelBlur, near);
}

void MOTA_Lod::Awake() {
    MOTA_Component::Awake();
    currentLODLevel = 0;
    currentLODLevel_Old = 0;
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    // The parts are collected this once; one that joins the vehicle later is not picked up here.
    wheelColliders = hub->AllWheelColliders();
    lights = hub->Lights();
    audios = hub->Audio();
    aeroDynamics = hub->AeroDynamics();
    stability = hub->Stability();
    damage = hub->Damage();
    particles = hub->Particles();
    if (MOTA_OtherAddons* addons = hub->OtherAddonsManager()) wheelBlur = addons->WheelBlur();
}

void MOTA_Lod::OnEnable() {
    MOTA_Component::OnEnable();
    LODLevelChanged();
}

void MOTA_Lod::Reload() {
    currentLODLevel = 0;
    currentLODLevel_Old = 0;
    // Everything comes back on at once; if the vehicle is far away, the next Update sees a changed
    // level and switches the parts off again.
    LODLevelChanged();
}

void MOTA_Lod::Update() {
    // If both flags are set, the first level wins. Applying it every frame also sets back a part
    // that something else has switched meanwhile.
    if (forceToFirstLevel) {
        currentLODLevel = 0;
        LODLevelChanged();
    } else if (forceToLatestLevel) {
        currentLODLevel = 2;
        LODLevelChanged();
    } else {
        currentLODLevel = GetLODLevel();
    }
    if (currentLODLevel != currentLODLevel_Old) LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
}
