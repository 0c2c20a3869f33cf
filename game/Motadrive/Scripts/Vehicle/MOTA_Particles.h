#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Collision;
class ParticleSystem;
class Prefab;
}  // namespace engine
class MOTA_WheelCollider;

/// Ground particles behind skidding wheels (by the ground under each), rim sparks of flat
/// tyres, impact sparks and scraping sparks. Every effect is pooled when the part starts;
/// driving only switches emission and moves effects.
class MOTA_Particles : public MOTA_Component {
  public:
    struct WheelParticles {
        engine::Ref<MOTA_WheelCollider> wheelCollider;
        /// One per ground material, same index; empty where the ground has no template.
        std::vector<engine::Ref<engine::ParticleSystem>> allWheelParticles;

        void EnableParticleByIndex(int index);
        void DisableParticles();
    };

    std::shared_ptr<engine::Prefab> contactSparkleTemplate;
    std::shared_ptr<engine::Prefab> scratchSparkleTemplate;
    std::shared_ptr<engine::Prefab> wheelSparkleTemplate;
    engine::LayerMask collisionFilter = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> contactSparkeList;
    std::vector<engine::Ref<engine::ParticleSystem>> scratchSparkeList;
    std::vector<engine::Ref<engine::ParticleSystem>> wheelSparkleList;
    std::vector<WheelParticles> wheelParticles;
    int maximumContactSparkle = 5;

    /// The authoring defaults: the spark templates of the vehicle settings.
    void Reset();
    void RegisterWith(MOTA_MainComponent& hub) override;
    void OnCollision(const engine::Collision& collision);
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Start() override;
    void Update() override;

  private:
    /// A copy of `prefab` with its particle effect switched off, or none (an error line).
    engine::ParticleSystem* Spawn(const engine::Prefab* prefab, engine::Transform* parent);
};
