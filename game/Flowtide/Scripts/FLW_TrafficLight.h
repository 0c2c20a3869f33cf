#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Light;
class MeshRenderer;
}  // namespace engine

/// A traffic light: cycles red, green, yellow on its own timers (or opposite to a paired light)
/// and, while red or yellow, enables the stop box the traffic cars' rays see.
class FLW_TrafficLight : public engine::Behaviour {
  public:
    enum class LightState { Red = 0, Yellow = 1, Green = 2 };

    engine::Ref<engine::BoxCollider> triggerCollider;
    engine::Ref<engine::BoxCollider> triggerIgnoreCollider;
    engine::Ref<engine::MeshRenderer> redLight;
    engine::Ref<engine::MeshRenderer> yellowLight;
    engine::Ref<engine::MeshRenderer> greenLight;
    engine::Ref<engine::Light> redLightSource;
    engine::Ref<engine::Light> yellowLightSource;
    engine::Ref<engine::Light> greenLightSource;
    LightState lightState = LightState::Red;
    float redTimer = 30.0f;    ///< s
    float yellowTimer = 2.0f;  ///< s
    float greenTimer = 20.0f;  ///< s
    float timer = 0.0f;        ///< s into the current cycle
    engine::Ref<FLW_TrafficLight> waitForThisLight;

    void Awake() override;
    void Update() override;

  private:
    void Lamps();
    void Cycle();
};
