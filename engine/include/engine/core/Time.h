#pragma once

namespace engine {

/// The clocks of the current world. Game time follows the time scale; the unscaled and
/// realtime clocks ignore it. Inside a fixed step deltaTime() is the fixed step length.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();                  ///< s of game time since the world started
    static float unscaledTime();          ///< s, ignoring the time scale
    static float fixedTime();             ///< s of game time at the current fixed step
    static float realtimeSinceStartup();  ///< s of wall-clock time (the host's clock)
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();

  private:
    struct ClockAccess;
};

}  // namespace engine
