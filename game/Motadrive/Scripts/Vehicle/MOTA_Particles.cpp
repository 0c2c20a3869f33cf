/*
 * Drives pooled particle effects from wheel state and collision events. Start fills the pools and
 * builds one record per wheel, its effects ordered like the ground materials, so that Update can
 * use a wheel's groundIndex directly as a list index. Update polls the wheels and switches
 * emission, while the collision handlers claim a pooled effect, move it to a contact point and
 * play it. An effect that is not playing counts as free, so pool use needs no bookkeeping of its
 * own. Templates have to be set before Start, because a pool without one stays as it is.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
constexpr float kRimSparkRPM = 250.0f;     ///< rpm of a flat wheel from which its rim sparks
constexpr float kImpactSpeed = 5.0f;       ///< m/s of closing speed for impact sparks
constexpr float kScrapeSpeed = 2.0f;       ///< m/s of sliding speed for scraping sparks
constexpr float kImpulsePerRate = 500.0f;  ///< N·s of impulse per unit of emission rate

// Writes the switch only on a change, so callers can pass the wanted state each frame. Null is
// accepted because the lists hold empty slots.
void SetEmission(ParticleSystem* effect, bool on) {
    if (!effect) return;
    auto emission = effect->emission();
    if (emission.enabled() != on) emission.SetEnabled(on);
}
}  // namespace

MOTA_Particles* MOTA_MainComponent::Particles() {
    return ChildPart(_particles);
}

void MOTA_MainComponent::SetParticles(MOTA_Particles* value) {
    _particles = value;
}

void MOTA_Particles::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetParticles(this);
}

// Leaves at most one effect of the wheel emitting. An index outside the list, such as -1, matches
// none, so the whole wheel goes quiet; index 1 of three turns off 0 and 2 and turns on 1.
void MOTA_Particles::WheelParticles::EnableParticleByIndex(int index) {
    for (int i = 0; i < static_cast<int>(allWheelParticles.size()); ++i)
        if (i != index) SetEmission(allWheelParticles[static_cast<size_t>(i)].get(), false);
    if (index >= 0 && index < static_cast<int>(allWheelParticles.size()))
        SetEmission(allWheelParticles[static_cast<size_t>(index)].get(), true);
}

void MOTA_Particles::WheelParticles::DisableParticles() {
    for (const auto& effect : allWheelParticles) SetEmission(effect.get(), false);
}

void MOTA_Particles::Reset() {
    if (const MOTA_Settings* settings = MOTASettings()) {
        contactSparkleTemplate = settings->contactParticles;
        scratchSparkleTemplate = settings->scratchParticles;
        wheelSparkleTemplate = settings->wheelSparkleParticles;
    }
}

ParticleSystem* MOTA_Particles::Spawn(const Prefab* prefab, Transform* parent) {
    GameObject* copy = Instantiate(prefab, parent->position(), Quaternion::identity());
    if (!copy) return nullptr;
    auto* effect = copy->GetComponent<ParticleSystem>();
    if (!effect) {
        Debug::LogError("MOTA_Particles: the template " + prefab->name +
                        " has no ParticleSystem on its root; it is left out");
        // Without this the useless copy would stay in the scene with nothing here referring to it.
        Object::Destroy(copy);
        return nullptr;
    }
    copy->transform()->SetParent(parent, true);
    // Emission stays off until Update or a collision handler asks for it.
    effect->emission().SetEnabled(false);
    return effect;
}

void MOTA_Particles::Start() {
    auto pool = [this](const std::shared_ptr<Prefab>& prefab,
                       std::vector<Ref<ParticleSystem>>& list) {
        // A list that already has entries is kept instead of being topped up. A failed Spawn adds
        // nothing, so a pool can end up smaller than maximumContactSparkle.
        if (!prefab || !list.empty() || maximumContactSparkle <= 0) return;
        for (int i = 0; i < maximumContactSparkle; ++i)
            if (ParticleSystem* effect = Spawn(prefab.get(), transform()))
                list.emplace_back(effect);
    };
    pool(contactSparkleTemplate, contactSparkeList);
    pool(scratchSparkleTemplate, scratchSparkeList);
    MOTA_MainComponent* hub = Hub();
    // The two collision pools hang on this object and are filled by now; what follows needs the
    // hub's wheels.
    if (!hub) return;
    const auto& wheels = hub->AllWheelColliders();
    if (wheelSparkleTemplate && wheelSparkleList.empty()) {
        for (const auto& wheel : wheels) {
            ParticleSystem* effect =
                wheel ? Spawn(wheelSparkleTemplate.get(), wheel->transform()) : nullptr;
            // An empty entry is stored for a missing wheel, so index i here and in wheelParticles
            // means the same wheel.
            wheelSparkleList.emplace_back(effect);
        }
    }
    MOTA_GroundMaterials* grounds = MOTAGroundMaterials();
    wheelParticles.assign(wheels.size(), {});
    for (size_t w = 0; w < wheels.size(); ++w) {
        MOTA_WheelCollider* wheel = wheels[w].get();
        wheelParticles[w].wheelCollider = wheel;
        if (!wheel || !grounds) continue;
        for (size_t g = 0; g < grounds->frictions.size(); ++g) {
            const auto& prefab = grounds->frictions[g].groundParticles;
            ParticleSystem* effect = nullptr;
            // A ground without particles raises none.
            if (prefab && (effect = Spawn(prefab.get(), wheel->transform()))) {
                effect->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                                 Quaternion::identity());
            }
            // Null is stored too. If ground 1 has no template and were skipped, the effect of
            // ground 2 would land at index 1 and groundIndex would pick the wrong one.
            wheelParticles[w].allWheelParticles.emplace_back(effect);
        }
    }
}

void MOTA_Particles::Update() {
    // The spark list stays empty without a template, so the shorter length bounds the loop.
    const size_t sparks = std::min(wheelSparkleList.size(), wheelParticles.size());
    for (size_t i = 0; i < sparks; ++i) {
        MOTA_WheelCollider* wheel = wheelParticles[i].wheelCollider.get();
        engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
        // The collider test comes first because a non-null collider implies a non-null wheel,
        // which the next test dereferences. Abs lets a wheel turning backwards spark as well: -300
        // rpm passes the 250 threshold.
        const bool on = collider && collider->enabled() && wheel->deflated &&
                        Mathf::Abs(collider->rpm()) >= kRimSparkRPM;
        SetEmission(wheelSparkleList[i].get(), on);
    }
    for (WheelParticles& record : wheelParticles) {
        MOTA_WheelCollider* wheel = record.wheelCollider.get();
        engine::WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
        if (collider && collider->enabled() && wheel->isSkidding)
            record.EnableParticleByIndex(wheel->groundIndex);
        else
            record.DisableParticles();
    }
}

void MOTA_Particles::OnCollision(const Collision& collision) {
    // The contact count check also guards contacts.front() below.
    if (!isActiveAndEnabled() || collision.contactCount() < 1 ||
        collision.relativeVelocity.magnitude() < kImpactSpeed) {
        return;
    }
    for (const auto& ref : contactSparkeList) {
        ParticleSystem* effect = ref.get();
        // The first idle effect takes the impact; when all are busy, the impact raises no sparks.
        if (!effect || effect->isPlaying()) continue;
        effect->transform()->SetPosition(collision.contacts.front().point);
        auto emission = effect->emission();
        // Harder hits emit more: an impulse of 1000 N·s gives a multiplier of 2.
        emission.SetRateOverTimeMultiplier(collision.impulse.magnitude() / kImpulsePerRate);
        emission.SetEnabled(true);
        effect->Play();
        return;
    }
}

void MOTA_Particles::OnCollisionStay(const Collision& collision) {
    if (!isActiveAndEnabled()) return;
    const float speed = collision.relativeVelocity.magnitude();
    if (collision.contactCount() < 1 || speed < kScrapeSpeed) {
        for (const auto& effect : scratchSparkeList) SetEmission(effect.get(), false);
        return;
    }
    const GameObject* other = collision.gameObject.get();
    // The layer filter applies to scraping; OnCollision does not consult it.
    if (!other || !collisionFilter.Contains(other->layer())) return;
    // Contact k goes with effect k, so with eight contacts and five effects the last three
    // contacts raise nothing.
    const size_t count = std::min(collision.contacts.size(), scratchSparkeList.size());
    for (size_t k = 0; k < count; ++k) {
        ParticleSystem* effect = scratchSparkeList[k].get();
        if (!effect || effect->isPlaying()) continue;
        effect->transform()->SetPosition(collision.contacts[k].point);
        auto emission = effect->emission();
        emission.SetEnabled(true);
        // The sliding speed is the multiplier itself, so scraping at 6 m/s gives 6.
        emission.SetRateOverTimeMultiplier(speed);
        effect->Play();
    }
}

void MOTA_Particles::OnCollisionExit(const Collision& collision) {
    if (!isActiveAndEnabled()) return;
    for (const auto& ref : scratchSparkeList) {
        if (ParticleSystem* effect = ref.get()) {
            effect->emission().SetEnabled(true);
            effect->Stop();
        }
    }
}
