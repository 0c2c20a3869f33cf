#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

/// The launcher: applies the stored graphics level, fills the loading bar and loads the menus.
class SplashLoading : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> loading;  ///< the loading bar
    float loadingTimeDelay = 3.0f;       ///< s for the bar to fill

    void Start() override;
};
