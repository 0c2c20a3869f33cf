#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// The countdown of a timed level: counts down as minutes and seconds and fails the level
/// through the level flow once the time is used up. The level start switches it on or off.
class CountDownTimer : public engine::Behaviour {
  public:
    static engine::Ref<CountDownTimer> instance;

    float timeRemaining = 60.0f;  ///< s
    bool timerIsRunning = false;
    engine::Ref<engine::TextBase> timeText;

    /// The live countdown, else the scene's first one, inactive or not (stored); empty when
    /// the scene has none.
    static CountDownTimer* Instance();

    void Awake() override;
    void Update() override;

    /// "mm:ss", rounded up to the next whole second and never below "00:00".
    void DisplayTime(float timeToDisplay);
};
