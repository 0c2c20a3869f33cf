/*
 * Turns collisions into stored target shapes and moves the visible car toward them.
 * OnCollisionEnter takes health and lets DamageMesh and DamageWheel write the damaged arrays;
 * CheckDamage then moves meshes and wheels there, while CheckRepair moves them back to the
 * original arrays. These arrays are matched by index with meshFilters and the hub's wheel list, so
 * Start fills the lists before it captures the undamaged state. The flag pairs repairNow/repaired
 * and deformingNow/deformed tell Update which pass is still pending.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Preferences.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Others/MOTA_GetBounds.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_DamageData.h"
#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"
#include "Scripts/UIScripts/UIManager.h"

using namespace engine;

namespace {

constexpr float kImpulseScale = 7500.0f;  ///< N·s of collision impulse per unit of damage
constexpr float kHealthPerCollision = 10.0f;
constexpr float kRepairPassHealth = 100.0f;
constexpr float kMeshStrength = 10.0f;     ///< divides the deformation multiplier
constexpr float kWheelStrength = 50.0f;    ///< divides the wheel damage multiplier
constexpr float kAccurateRate = 5.0f;      ///< 1/s of the remaining distance in Accurate mode
constexpr float kAccurateDuration = 1.0f;  ///< s a gradual deformation is shown for

// A transform counts as being under itself, so a mesh on the wheel model's own object is matched
// as well as those on its children. A null start gives false.
bool IsUnder(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

/// A visible copy of a wheel's model: its hierarchy with the same meshes and materials.
GameObject* CopyModel(const Transform* model, Transform* parent) {
    GameObject* copy = GameObject::Create(model->gameObject()->name, parent);
    // Local poses keep each child in place relative to its copied parent. The topmost copy has no
    // such parent when a wheel is torn off, so DetachWheel gives it a world pose afterwards.
    Transform* t = copy->transform();
    t->SetLocalPosition(model->localPosition());
    t->SetLocalRotation(model->localRotation());
    t->SetLocalScale(model->localScale());
    if (auto* filter = model->gameObject()->GetComponent<MeshFilter>())
        copy->AddComponent<MeshFilter>()->SetSharedMesh(filter->sharedMesh());
    if (auto* renderer = model->gameObject()->GetComponent<MeshRenderer>())
        copy->AddComponent<MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
    for (Transform* child : model->children()) CopyModel(child, t);
    return copy;
}

/// The root-space move of the original: `v` is taken as if in the root's frame, moved by the
/// world offset and taken back.
Vector3 MoveThroughRoot(const Transform* root, const Vector3& v, const Vector3& worldOffset) {
    // The root's position cancels out: what remains is `v` plus the offset turned into the root's
    // axes and divided by its scale, so a root scaled by 2 halves the move.
    return root->InverseTransformPoint(root->TransformPoint(v) + worldOffset);
}

}  // namespace

MOTA_Damage* MOTA_MainComponent::Damage() {
    return ChildPart(_damage);
}

void MOTA_MainComponent::SetDamage(MOTA_Damage* value) {
    _damage = value;
}

void MOTA_Damage::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetDamage(this);
}

void MOTA_Damage::DamageData::Initialize(const MOTA_Damage& damageComponent) {
    originalMeshData = damageComponent.originalMeshData;
    damagedMeshData = damageComponent.damagedMeshData;
    originalWheelData = damageComponent.originalWheelData;
    damagedWheelData = damageComponent.damagedWheelData;
    // The record is reused by every save, so the old flags go first. An empty lamp reference is
    // stored as not broken, which keeps the later flags at their lamps' indices.
    lightData.clear();
    for (const auto& light : damageComponent.lights) lightData.push_back(light && light->broken);
}

float MOTA_Damage::HealthFraction() const {
    // 90 of 100 points give 0.9; the test on maxHealth keeps a zero out of the division.
    return maxHealth > 0.0f ? Mathf::Clamp01(currentHealth / maxHealth) : 0.0f;
}

void MOTA_Damage::ShowHealth() {
    UIManager* hud = hud_.Get("the damage bar");
    if (!hud) return;
    if (Image* bar = hud->DamageFillImage.get()) bar->SetFillAmount(HealthFraction());
}

void MOTA_Damage::Start() {
    hud_.Find();
    // Health is set and shown before the hub is looked up, so a part without a hub still has a
    // full bar but captures no meshes or wheels.
    currentHealth = maxHealth;
    ShowHealth();
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (automaticInstallation) {
        Transform* root = hub->transform();
        InstallMeshFilters(root);
        const bool inactive = processInactiveGameobjects;
        parts.clear();
        for (auto* p : root->gameObject()->GetComponentsInChildren<MOTA_DetachablePart>(inactive))
            parts.emplace_back(p);
        lights.clear();
        for (auto* l : root->gameObject()->GetComponentsInChildren<MOTA_Light>(inactive))
            lights.emplace_back(l);
        wheels.clear();
        for (auto* w : root->gameObject()->GetComponentsInChildren<MOTA_WheelCollider>(inactive))
            wheels.emplace_back(w);
    }
    // Must follow the installation above, because the arrays are sized from meshFilters as it
    // stands now. With automaticInstallation off, the lists are used as they were filled
    // beforehand.
    CheckMeshData();
    CheckWheelData();
}

void MOTA_Damage::InstallMeshFilters(Transform* root) {
    // Inactive wheels are searched regardless of processInactiveGameobjects, so that the model of
    // a switched-off wheel is still recognised and kept out of the body meshes.
    std::vector<const Transform*> wheelModels;
    for (auto* w : root->gameObject()->GetComponentsInChildren<MOTA_WheelCollider>(true))
        if (w->wheelModel) wheelModels.push_back(w->wheelModel.get());
    meshFilters.clear();
    for (MeshFilter* filter :
         root->gameObject()->GetComponentsInChildren<MeshFilter>(processInactiveGameobjects)) {
        const auto& shared = filter->sharedMesh();
        if (!shared) continue;
        if (!shared->isReadable()) {
            Debug::Log("Not deformable mesh detected. Mesh of the " + filter->gameObject()->name +
                       " isReadable is false; Read/Write must be enabled in import settings for "
                       "this model to use with damage component!");
            continue;
        }
        bool onWheel = false;
        for (const Transform* model : wheelModels)
            if (IsUnder(filter->transform(), model)) onWheel = true;
        if (!onWheel) meshFilters.emplace_back(filter);
    }
}

void MOTA_Damage::CheckMeshData() {
    // Every filter gets an entry, and a missing one keeps an empty entry, so index i means the
    // same mesh in all three lists. Both copies start equal, which makes the initial displacement
    // zero.
    originalMeshData.assign(meshFilters.size(), {});
    damagedMeshData.assign(meshFilters.size(), {});
    for (size_t i = 0; i < meshFilters.size(); ++i) {
        MeshFilter* filter = meshFilters[i].get();
        if (!filter) continue;
        // The filter's own copy: a primitive's shared mesh must not dent every other object.
        const auto& mesh = filter->mesh();
        mesh->MarkDynamic();
        originalMeshData[i].meshVerts = mesh->vertices();
        damagedMeshData[i].meshVerts = mesh->vertices();
    }
}

void MOTA_Damage::CheckWheelData() {
    originalWheelData.clear();
    damagedWheelData.clear();
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    for (const auto& ref : hub->AllWheelColliders()) {
        // A missing wheel still adds a default pose, so that the indices keep following the hub's
        // wheel list.
        OriginalWheelPos pose;
        if (MOTA_WheelCollider* wheel = ref.get()) {
            pose.wheelPosition = wheel->transform()->localPosition();
            pose.wheelRotation = wheel->transform()->localRotation();
        }
        originalWheelData.push_back(pose);
        damagedWheelData.push_back(pose);
    }
}

// Drops pending passes but leaves health and the stored arrays alone. A gradual deformation that
// is interrupted here stays partly shown until another collision or a load starts the pass again.
void MOTA_Damage::Reload() {
    repairNow = false;
    repaired = true;
    deformingNow = false;
    deformed = true;
    deformationTime = 0.0f;
}

void MOTA_Damage::Update() {
    // Repair runs first on purpose. It writes the positions it reaches into the damaged data, so
    // if a deformation is still pending, CheckDamage finds meshes and wheels already at their
    // targets and does not pull them back toward the dent.
    CheckRepair();
    CheckDamage();
}

void MOTA_Damage::OnCollisionEnter(const Collision& collision) {
    // The hub forwards every collision; a switched-off part takes none.
    if (!isActiveAndEnabled()) return;
    const GameObject* other = collision.gameObject.get();
    if (!other || !damageFilter.Contains(other->layer())) return;
    // An impulse of 3750 N·s becomes 0.5. This scaled value sets the depth of dents, wheel shifts
    // and lamp damage, but not the health cost.
    const float impulse = collision.impulse.magnitude() / kImpulseScale;
    // Written as a negated comparison so that a NaN impulse is turned away along with zero.
    if (!(impulse > 0.0f)) return;

    // The cost is flat: with 100 points, the tenth damaging collision empties the bar however
    // light the hits were.
    ApplyDamage(kHealthPerCollision);
    // A hit cancels a running repair. Clearing `repaired` is what allows a later request to act,
    // since CheckRepair returns while it is set; clearing `deformed` does the same for
    // CheckDamage.
    repairNow = false;
    repaired = false;
    deformingNow = true;
    deformed = false;

    // Without a contact there is no place to dent: the hit costs health only.
    if (collision.contacts.empty()) return;
    contactPoint = collision.contacts.front();
    MOTA_CarController* hub = CarController();
    if (meshDeformation && !meshFilters.empty()) DamageMesh(impulse);
    if (wheelDamage && hub && !hub->AllWheelColliders().empty()) DamageWheel(impulse);
    MOTA_Lights* lamps = hub ? hub->Lights() : nullptr;
    if (lightDamage && lamps && !lamps->lights.empty()) DamageLight(impulse);
}

void MOTA_Damage::ApplyDamage(float damage) {
    // Clamping holds the health at 0 after the car is destroyed, so each further hit goes past the
    // return below and asks for the repair panel again.
    currentHealth = Mathf::Clamp(currentHealth - damage, 0.0f, maxHealth);
    ShowHealth();
    if (currentHealth > 0.0f) return;
    if (UIManager* hud = hud_.Get("the repair offer")) hud->RepairPanel();
    Debug::Log("Car Destroyed!");
}

void MOTA_Damage::Repair(float amount) {
    currentHealth = Mathf::Clamp(currentHealth + amount, 0.0f, maxHealth);
    // The bar tells the health there is, which a partial repair leaves below full.
    ShowHealth();
}

namespace {
// A contact practically at the root's position has no usable direction. The zero vector then makes
// the offset zero, so such a hit moves neither vertices nor wheels.
Vector3 AwayFromRoot(const Transform* root, const Vector3& point) {
    const Vector3 d = point - root->position();
    return d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
}
}  // namespace

// Changes only the stored targets in damagedMeshData; the visible mesh follows when CheckDamage
// calls MoveMeshes. Dents add up because each hit starts from the targets left by the one before.
void MOTA_Damage::DamageMesh(float impulse) {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    const Transform* root = hub->transform();
    const Vector3 dir = AwayFromRoot(root, contactPoint.point);
    // The minus sign points the push from the contact toward the root. With an impulse of 0.5 and
    // a multiplier of 1, the offset at the contact is 0.05 m.
    const Vector3 offset = -dir * (impulse * deformationMultiplier / kMeshStrength);
    const size_t count =
        std::min({meshFilters.size(), damagedMeshData.size(), originalMeshData.size()});
    for (size_t i = 0; i < count; ++i) {
        MeshFilter* filter = meshFilters[i].get();
        if (!filter || !filter->sharedMesh() || !filter->gameObject()->activeInHierarchy())
            continue;
        const Transform* meshTransform = filter->transform();
        // A mesh is rejected as a whole when its nearest shown vertex is out of reach, measured in
        // world space. The loop below measures in the mesh's own space instead, against the stored
        // targets.
        const Vector3 nearest = NearestVertex(meshTransform, filter, contactPoint.point);
        if (Vector3::Distance(nearest, contactPoint.point) > deformationRadius) continue;
        const Vector3 localContact = meshTransform->InverseTransformPoint(contactPoint.point);
        auto& targets = damagedMeshData[i].meshVerts;
        const auto& originals = originalMeshData[i].meshVerts;
        // Equal sizes are required because the limit reads originals[v] for each target index;
        // without them the vertices move unlimited.
        const bool limited = maximumDamage > 0.0f && originals.size() == targets.size();
        for (size_t v = 0; v < targets.size(); ++v) {
            const float d = Vector3::Distance(targets[v], localContact);
            if (d > deformationRadius) continue;
            // The push fades linearly with distance: at 0.25 m with a radius of 0.75 m the factor
            // is about 0.67, and at the radius it is 0.
            const float f = 1.0f - Mathf::Clamp01(d / deformationRadius);
            Vector3 moved = MoveThroughRoot(root, targets[v], offset * f);
            if (limited) {
                // The limit is measured from the undamaged place, not from the last one, so
                // repeated hits cannot add up past it. A vertex that would end 0.53 m away is
                // pulled back along the same line to 0.5 m.
                const Vector3 fromOriginal = moved - originals[v];
                if (fromOriginal.magnitude() > maximumDamage)
                    moved = originals[v] + fromOriginal.normalized() * maximumDamage;
            }
            targets[v] = moved;
        }
    }
}

void MOTA_Damage::DamageWheel(float impulse) {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    const Transform* root = hub->transform();
    const Vector3 dir = AwayFromRoot(root, contactPoint.point);
    const auto& all = hub->AllWheelColliders();
    const size_t count = std::min({all.size(), damagedWheelData.size(), originalWheelData.size()});
    for (size_t i = 0; i < count; ++i) {
        MOTA_WheelCollider* wheel = all[i].get();
        engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
        if (!collider || !collider->enabled()) continue;
        // The distance is taken to the collider's bounding box, so a contact inside the box counts
        // as 0 and gets the full effect.
        const float d = std::sqrt(collider->bounds().SqrDistance(contactPoint.point));
        if (d >= wheelDamageRadius) continue;
        // The impulse is already part of the factor here. An impulse of 1 at 0.25 m gives about
        // 0.67, and dividing by the wheel strength of 50 makes a shift of about 0.013 m.
        const float f = impulse * (1.0f - Mathf::Clamp01(d / wheelDamageRadius));
        const Vector3 p = MoveThroughRoot(root, damagedWheelData[i].wheelPosition,
                                          -dir * (f * wheelDamageMultiplier / kWheelStrength));
        // The shift adds up over hits and is compared with the undamaged position, so with the
        // default limit of 0.5 the wheel comes off beyond 0.25 m. A maximumDamage of 0 turns this
        // off.
        if (maximumDamage > 0.0f &&
            Vector3::Distance(p, originalWheelData[i].wheelPosition) > maximumDamage * 0.5f &&
            wheelDetachment && collider->enabled())
            DetachWheel(wheel);
        // Stored even for a wheel just torn off, so the pose data stays in step with the hits and
        // the repair starts from it.
        damagedWheelData[i].wheelPosition = p;
    }
}

void MOTA_Damage::DetachWheel(MOTA_WheelCollider* wheelCollider) {
    if (!wheelCollider || !wheelCollider->isActiveAndEnabled()) return;
    engine::WheelCollider* collider = wheelCollider->WheelCollider();
    // The disabled collider is the mark of a lost wheel: DamageWheel skips it from now on, so no
    // second copy is made, and CheckRepair switches it back on.
    if (collider) collider->SetEnabled(false);
    const Transform* model = wheelCollider->wheelModel.get();
    if (!model) return;
    GameObject* copy = CopyModel(model, nullptr);
    // The copy has no parent, so it needs the model's world pose, and lossyScale stands in for the
    // scale that the model inherited from its parents.
    copy->transform()->SetPositionAndRotation(model->position(), model->rotation());
    copy->transform()->SetLocalScale(model->lossyScale());
    copy->SetActive(true);
    copy->AddComponent<Rigidbody>();
    GameObject* shape = GameObject::Create("Mesh Collider", copy->transform());
    shape->transform()->SetPosition(MOTA_GetBounds::GetBoundsCenter(copy->transform()));
    auto* meshCollider = shape->AddComponent<MeshCollider>();
    meshCollider->SetConvex(true);
    // If no readable mesh is found, the loose wheel is still created but its collider gets no
    // shape.
    if (MeshFilter* biggest = MOTA_GetBounds::GetBiggestMesh(copy->transform())) {
        if (const auto& mesh = biggest->sharedMesh(); mesh && mesh->isReadable())
            meshCollider->SetMesh(mesh->vertices(), mesh->triangles());
    }
}

// Works on the lamps of the hub's light part, not on this part's own list. Unlike meshes and
// wheels, each lamp within the radius receives the same strength, with no fading by distance.
void MOTA_Damage::DamageLight(float impulse) {
    MOTA_CarController* hub = CarController();
    MOTA_Lights* lamps = hub ? hub->Lights() : nullptr;
    if (!lamps) return;
    for (const auto& ref : lamps->lights) {
        MOTA_Light* light = ref.get();
        if (!light || !light->gameObject()->activeInHierarchy()) continue;
        if (Vector3::Distance(light->transform()->position(), contactPoint.point) <
            lightDamageRadius)
            light->OnCollision(lightDamageMultiplier * impulse);
    }
}

Vector3 MOTA_Damage::NearestVertex(const Transform* trans, MeshFilter* mf,
                                   const Vector3& point) const {
    // Without a readable mesh the mesh origin stands in, so the caller gets the object's own
    // position.
    Vector3 best = Vector3::zero();
    const auto& mesh = mf ? mf->sharedMesh() : nullptr;
    if (trans && mesh && mesh->isReadable()) {
        const Vector3 local = trans->InverseTransformPoint(point);
        // Starting at infinity lets the first vertex win. Squared distances give the same order as
        // real ones and save a root per vertex.
        float closest = std::numeric_limits<float>::infinity();
        for (const Vector3& v : mesh->vertices()) {
            const float d = (v - local).sqrMagnitude();
            if (d < closest) {
                closest = d;
                best = v;
            }
        }
    }
    return trans ? trans->TransformPoint(best) : best;
}

float MOTA_Damage::StepFactor() const {
    return deformationMode == DeformationMode::Fast
               ? 1.0f
               : Mathf::Clamp01(Time::deltaTime() * kAccurateRate);
}

bool MOTA_Damage::MoveMeshes(const std::vector<OriginalMeshVerts>& targets, bool repairing) {
    const float step = StepFactor();
    const float tolerance = minimumVertDistanceForDamagedMesh;
    // Vertices clear this only while repairing; a deformation pass returns true wherever they are,
    // and CheckDamage goes by time instead. Meshes skipped below do not hold a repair back.
    bool done = true;
    const size_t count = std::min(meshFilters.size(), targets.size());
    if (scratch_.size() < count) scratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        MeshFilter* filter = meshFilters[i].get();
        if (!filter || !filter->sharedMesh()) continue;
        const auto& mesh = filter->mesh();
        auto& scratch = scratch_[i];
        const auto& goal = targets[i].meshVerts;
        // Data that does not fit the mesh (a mesh swapped since) is left alone.
        if (goal.size() != static_cast<size_t>(mesh->vertexCount())) continue;
        scratch.assign(mesh->vertices().begin(), mesh->vertices().end());
        for (size_t v = 0; v < scratch.size(); ++v) {
            scratch[v] += (goal[v] - scratch[v]) * step;
            if (repairing && (scratch[v] - goal[v]).sqrMagnitude() >= tolerance * tolerance)
                done = false;
        }
        // Must come before the swap, after which scratch holds the old vertices. Keeping the
        // damaged data at the shape now shown lets a hit during a repair dent from there rather
        // than bring the earlier damage back.
        if (repairing && i < damagedMeshData.size()) damagedMeshData[i].meshVerts = scratch;
        // The mesh's previous array comes back as the next pass's scratch.
        mesh->SwapVertices(scratch);
        if (recalculateNormals) mesh->RecalculateNormals();
        if (recalculateBounds) mesh->RecalculateBounds();
    }
    return done;
}

void MOTA_Damage::CheckDamage() {
    if (!deformingNow || deformed) return;
    // Set in advance and taken back at the end if the gradual mode needs more passes.
    deformed = true;
    deformationTime += Time::deltaTime();
    MoveMeshes(damagedMeshData, false);
    if (MOTA_CarController* hub = CarController()) {
        const float step = StepFactor();
        const auto& all = hub->AllWheelColliders();
        const size_t count = std::min(all.size(), damagedWheelData.size());
        for (size_t i = 0; i < count; ++i) {
            MOTA_WheelCollider* wheel = all[i].get();
            if (!wheel) continue;
            Transform* t = wheel->transform();
            const Vector3 current = t->localPosition();
            t->SetLocalPosition(current + (damagedWheelData[i].wheelPosition - current) * step);
        }
    }
    // Time ends the gradual mode, not distance. At 0.02 s per frame, 51 passes leave about half a
    // percent of the way, while the damaged data keeps the exact target.
    if (deformationMode == DeformationMode::Fast || deformationTime > kAccurateDuration) {
        deformationTime = 0.0f;
        deformingNow = false;
    } else {
        deformed = false;
    }
}

void MOTA_Damage::CheckRepair() {
    if (!repairNow || repaired) return;
    // The meshes give the first verdict, and a wheel still too far away can only revoke it. Unlike
    // a deformation there is no time limit: closing 0.5 m to within 0.002 m takes 53 passes at a
    // tenth each.
    repaired = MoveMeshes(originalMeshData, true);
    if (MOTA_CarController* hub = CarController()) {
        const float step = StepFactor();
        const float tolerance = minimumVertDistanceForDamagedMesh;
        const auto& all = hub->AllWheelColliders();
        const size_t count =
            std::min({all.size(), damagedWheelData.size(), originalWheelData.size()});
        for (size_t i = 0; i < count; ++i) {
            MOTA_WheelCollider* wheel = all[i].get();
            if (!wheel) continue;
            Transform* t = wheel->transform();
            const Vector3 goal = originalWheelData[i].wheelPosition;
            const Vector3 current = t->localPosition();
            const Vector3 moved = current + (goal - current) * step;
            if (Vector3::Distance(moved, goal) >= tolerance) repaired = false;
            t->SetLocalPosition(moved);
            // As with the vertices, the stored damage follows the repair, so a new hit continues
            // from the wheel's present place.
            damagedWheelData[i].wheelPosition = moved;
            t->SetLocalRotation(Quaternion::identity());
            if (engine::WheelCollider* collider = wheel->WheelCollider();
                collider && !collider->enabled())
                collider->SetEnabled(true);
            wheel->Inflate();
        }
    }
    // Parts, lamps and health are restored on every pass, so in Accurate mode they are done at the
    // first one while the shape is still returning.
    for (const auto& part : parts)
        if (MOTA_DetachablePart* p = part.get()) p->OnRepair();
    for (const auto& light : lights)
        if (MOTA_Light* l = light.get()) l->OnRepair();
    Repair(kRepairPassHealth);
    // Until everything is within tolerance the request stays set, and the next Update makes
    // another pass.
    if (repaired) repairNow = false;
}

void MOTA_Damage::Save() {
    MOTA_DamageData::SaveDamage(CarController(), saveName);
}

void MOTA_Damage::Load() {
    MOTA_DamageData::LoadDamage(CarController(), saveName);
}

void MOTA_Damage::Delete() {
    // The key has to match the one KeyOf builds for saving and loading, or the stored record stays
    // behind.
    Preferences::DeleteKey(saveName + "_DamageData");
}
