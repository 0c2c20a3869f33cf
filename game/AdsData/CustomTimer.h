#pragma once
#include "AdsData/OwnedAction.h"
#include "engine/core/GameObject.h"

/// Runs one action once after a delay of unscaled time, so it fires while the game is paused.
/// The ads service uses it to hide its loading panel after a full-screen ad.
class CustomTimer : public engine::Behaviour {
  public:
    float elapsedTime = 0.0f;  ///< s of unscaled time since the start
    bool isRunning = false;
    float delay = 1.0f;  ///< s of unscaled time
    OwnedAction customAction;

    /// A start while running replaces the action and begins the delay again.
    void StartTimer(OwnedAction actionToCall);
    void Update() override;
};
