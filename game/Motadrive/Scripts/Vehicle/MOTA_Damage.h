#pragma once
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_GameHud.h"

namespace engine {
class MeshFilter;
class Transform;
}  // namespace engine

class MOTA_DetachablePart;
class MOTA_Light;
class MOTA_WheelCollider;

/// Makes collisions visible and costly: every damaging collision takes health, pushes the body
/// meshes in around the contact, shifts (and may tear off) wheels and breaks lamps; a repair
/// request restores it all step by step. Health drives the gameplay HUD's damage bar and repair
/// offer. The hub forwards its collisions here.
class MOTA_Damage : public MOTA_Component {
  public:
    enum class DeformationMode { Accurate = 0, Fast = 1 };

    /// Mesh-local vertex positions of one mesh.
    struct OriginalMeshVerts {
        std::vector<engine::Vector3> meshVerts;
    };
    /// Local pose of one wheel part's object.
    struct OriginalWheelPos {
        engine::Vector3 wheelPosition;
        engine::Quaternion wheelRotation;
    };
    /// What is saved of the damage.
    struct DamageData {
        std::vector<OriginalMeshVerts> originalMeshData;
        std::vector<OriginalMeshVerts> damagedMeshData;
        std::vector<OriginalWheelPos> originalWheelData;
        std::vector<OriginalWheelPos> damagedWheelData;
        std::vector<bool> lightData;  ///< each lamp's broken flag

        void Initialize(const MOTA_Damage& damageComponent);
    };

    std::string saveName;  ///< stem of the preference key "<saveName>_DamageData"
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<engine::Ref<MOTA_Light>> lights;
    std::vector<engine::Ref<MOTA_DetachablePart>> parts;
    std::vector<engine::Ref<MOTA_WheelCollider>> wheels;
    bool automaticInstallation = true;  ///< fill the four lists above at start
    engine::LayerMask damageFilter = -1;
    /// m a vertex may move from its undamaged place (0: no limit); half of it tears a wheel off.
    float maximumDamage = 0.5f;
    bool processInactiveGameobjects = true;
    bool meshDeformation = true;
    DeformationMode deformationMode = DeformationMode::Fast;
    float deformationRadius = 0.75f;       ///< m around the contact
    float deformationMultiplier = 1.0f;    ///< unitless
    float minimumCollisionImpulse = 0.5f;  ///< authored; nothing depends on it
    /// m: a repair is done once every vertex and wheel is closer than this to its place.
    float minimumVertDistanceForDamagedMesh = 0.002f;
    std::vector<OriginalMeshVerts> originalMeshData;
    std::vector<OriginalMeshVerts> damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData;
    std::vector<OriginalWheelPos> damagedWheelData;
    DamageData damageData;
    bool repairNow = false;
    bool repaired = true;
    bool deformingNow = false;
    bool deformed = true;
    float deformationTime = 0.0f;  ///< s spent on the current gradual deformation
    bool recalculateNormals = false;
    bool recalculateBounds = false;
    bool wheelDamage = true;
    float wheelDamageRadius = 0.75f;     ///< m from the contact to a wheel's collider box
    float wheelDamageMultiplier = 1.0f;  ///< unitless
    bool wheelDetachment = true;
    bool lightDamage = true;
    float lightDamageRadius = 0.75f;     ///< m from the contact to a lamp
    float lightDamageMultiplier = 1.0f;  ///< unitless
    bool partDamage = true;              ///< authored; part damage does nothing
    float partDamageRadius = 0.75f;      ///< m, authored
    float partDamageMultiplier = 1.0f;   ///< authored
    engine::ContactPoint contactPoint;   ///< first contact of the last damaging collision
    float maxHealth = 100.0f;            ///< health points
    float currentHealth = 0.0f;          ///< health points, [0, maxHealth]

    void CheckMeshData();
    void CheckWheelData();
    /// Takes `damage` health points and follows it on the HUD; at 0 the repair offer opens.
    void ApplyDamage(float damage);
    /// Gives `amount` health points back (capped) and shows the new health on the HUD.
    void Repair(float amount);
    void DamageMesh(float impulse);
    void DamageWheel(float impulse);
    void DamageLight(float impulse);
    void DamagePart(float impulse) {}
    void DetachWheel(MOTA_WheelCollider* wheelCollider);
    /// The current vertex of `mf`'s mesh nearest to `point`, in world space.
    engine::Vector3 NearestVertex(const engine::Transform* trans, engine::MeshFilter* mf,
                                  const engine::Vector3& point) const;
    /// Shows the stored deformation: at once in Fast mode, over about a second in Accurate.
    void CheckDamage();
    /// A pass of the requested repair.
    void CheckRepair();
    void Save();
    void Load();
    void Delete();

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    /// The health bar's value: health over full health, 0 for a part without full health.
    float HealthFraction() const;
    void ShowHealth();
    /// Installs every deformable mesh below the vehicle, leaving the wheels' models out.
    void InstallMeshFilters(engine::Transform* root);
    /// Moves each mesh toward `targets` (all the way in Fast mode) and writes it; with
    /// `repairing` the moved vertices become the damaged data. Returns whether every vertex is
    /// within the repair tolerance of its target.
    bool MoveMeshes(const std::vector<OriginalMeshVerts>& targets, bool repairing);
    float StepFactor() const;

    MOTA_GameHud hud_{"MOTA_Damage"};
    /// Per mesh, the vertices being written: each trades storage with its own mesh only, so
    /// passes over meshes of different sizes stop allocating once every array has been made.
    std::vector<std::vector<engine::Vector3>> scratch_;
};
