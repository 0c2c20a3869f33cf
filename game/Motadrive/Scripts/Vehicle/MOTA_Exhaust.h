#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class LensFlare;
class Light;
class ParticleSystem;
}  // namespace engine

/// One exhaust pipe: smoke while the vehicle stands or crawls with the engine running, a flame
/// with its light on overrun at high rpm or under nitrous (`popping`, which the sound turns
/// into pops), and a lens flare that fades with the camera's angle and distance.
class MOTA_Exhaust : public MOTA_Component {
  public:
    bool flameOnCutOff = false;
    engine::Ref<engine::ParticleSystem> particle;  ///< smoke on this object
    engine::Ref<engine::ParticleSystem> flame;     ///< authored; optional
    engine::Ref<engine::Light> flameLight;
    engine::Ref<engine::LensFlare> lensFlare;
    float flareBrightness = 1.0f;       ///< unitless
    float finalFlareBrightness = 0.0f;  ///< unitless, at least 0
    float flameTime = 0.0f;             ///< s the overrun flame burnt since the last throttle
    engine::Color flameColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color boostFlameColor{0.0f, 0.0f, 1.0f, 1.0f};
    float minEmission = 5.0f;   ///< particles/s
    float maxEmission = 20.0f;  ///< particles/s
    float minSize = 1.0f;       ///< m
    float maxSize = 4.0f;       ///< m
    float minSpeed = 0.1f;      ///< m/s
    float maxSpeed = 1.0f;      ///< m/s
    bool popping = false;

    void Start() override;
    void Update() override;

  private:
    void Smoke();
    void Flame();
    void LensFlare();
    void SmokeOff();
    void FlameOff();
};
