#include "AdsData/CustomTimer.h"

#include "engine/core/Time.h"

void CustomTimer::StartTimer(OwnedAction actionToCall) {
    customAction = std::move(actionToCall);
    isRunning = true;
    elapsedTime = 0.0f;
}

void CustomTimer::Update() {
    if (!isRunning) return;
    elapsedTime += engine::Time::unscaledDeltaTime();
    if (elapsedTime < delay) return;
    // Idle before the action runs, so an action that starts the timer again keeps it running.
    isRunning = false;
    customAction.Invoke();
}
