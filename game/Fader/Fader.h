#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

/// The bus stops' fade overlay: each time it is shown it holds, fades out and hides itself,
/// and it is black again whenever it is hidden, so the next stop starts from black.
class Fader : public engine::Behaviour {
  public:
    float fadeDelay = 2.0f;  ///< s before the fade begins
    float fadeTime = 5.0f;   ///< s the fade lasts
    engine::Ref<engine::Image> myImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartFade();
    void DisableMe();
};
