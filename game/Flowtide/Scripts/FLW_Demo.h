#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class FLW_CarController;
class FLW_DemoCamera;
class FLW_TrafficSpawner;

/// The demonstration's control panel: shows the followed car's pedals and the number of cars,
/// switches the camera to another car and changes the spawner, the time scale and the cars'
/// level of detail.
class FLW_Demo : public engine::Behaviour {
  public:
    engine::Ref<FLW_CarController> carController;
    engine::Ref<FLW_DemoCamera> demoCamera;
    engine::Ref<engine::GameObject> stressButton;
    engine::Ref<engine::Text> trafficCounter;
    engine::Ref<engine::Slider> throttle;
    engine::Ref<engine::Slider> brake;
    engine::Ref<engine::Slider> clutch;
    engine::Ref<engine::Slider> timeScaleSlider;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void DisplayUI();
    void Change();
    void SetIntensity(engine::Slider* slider);
    void SetRadius(engine::Slider* slider);
    void SetSpawnBehindCamera(engine::Toggle* toggle);
    void SetDisableBehindCamera(engine::Toggle* toggle);
    void SetTimescale(engine::Slider* slider);
    void SetStressTest();
    void SetOptimization(engine::Toggle* toggle);
    void ResetScene();

  private:
    engine::Routine WaitForTraffic();
    FLW_TrafficSpawner* Spawner() const;
    int shownCount_ = -1;
};
