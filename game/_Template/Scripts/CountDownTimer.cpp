/*
 * Runs a level countdown each frame while timerIsRunning is set, shows it on a label and reports
 * the end to GamePlayManager. Switching that flag holds or resumes the countdown and leaves
 * timeRemaining untouched.
 */
#include "_Template/Scripts/CountDownTimer.h"

#include <cmath>
#include <cstdio>

#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

engine::Ref<CountDownTimer> CountDownTimer::instance;

CountDownTimer* CountDownTimer::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<CountDownTimer>(true);
    return instance.get();
}

void CountDownTimer::Awake() {
    instance = this;
}

void CountDownTimer::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::deltaTime();
        DisplayTime(timeRemaining);
        // The end is acted on in the next Update, one frame after the time is used up.
        return;
    }
    engine::Debug::Log("Time has run out!");
    // Cleared before the level fails, so the failure is raised once and not on every later frame.
    timerIsRunning = false;
    timeRemaining = 0.0f;
    if (GamePlayManager* flow = GamePlayManager::Instance())
        flow->LevelFail();
    else
        engine::Debug::LogError("CountDownTimer: no GamePlayManager; the level cannot fail");
}

void CountDownTimer::DisplayTime(float timeToDisplay) {
    // A long last frame can take the time well below zero; the player still sees 00:00.
    const float shown = std::fmax(timeToDisplay + 1.0f, 0.0f);
    // With 59.4 s left, shown is 60.4 and the text 01:00; with 0.2 s left it is 1.2 and 00:01.
    const int minutes = engine::Mathf::FloorToInt(shown / 60.0f);
    const int seconds = engine::Mathf::FloorToInt(std::fmod(shown, 60.0f));
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", minutes, seconds);
    if (engine::TextBase* label = timeText.get())
        label->SetText(text);
    else
        engine::Debug::LogError("CountDownTimer: no timeText to show the time on");
}
