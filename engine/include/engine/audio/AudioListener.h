#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

/// The ears of the scene, usually on the main camera: 3D sources fade with the distance to the
/// first enabled listener. The global volume and pause belong to the current world and reach
/// every source that does not ignore them.
class AudioListener : public Behaviour {
  public:
    static float volume();
    static void SetVolume(float volume);  ///< clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
