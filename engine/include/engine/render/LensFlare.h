#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

class RenderSystem;

/// The look of a flare (its element textures); an asset shared by flares and lights.
class Flare : public Object {};

/// A flare drawn where its object is seen, scaled by `brightness` and tinted by `color`.
class LensFlare : public Behaviour {
  public:
    float brightness = 1.0f;
    Color color = Color::white();
    float fadeSpeed = 3.0f;  ///< per second, when the flare is hidden or shown
    std::shared_ptr<Flare> flare;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
