#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/LensFlare.h"

namespace engine {

class RenderSystem;

enum class LightType { Spot, Directional, Point, Area };
/// Auto lets the renderer choose; vertex lighting is cheaper and coarser.
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
enum class LightShadows { None, Hard, Soft };

/// A light source. Lamps fade by writing the intensity every frame; a switched-off light
/// (disabled) adds nothing whatever its intensity.
class Light : public Behaviour {
  public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      ///< m, point and spot lights
    float spotAngle = 30.0f;  ///< degrees, full cone
    LightRenderMode renderMode = LightRenderMode::Auto;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;
    /// A flare drawn by the light itself; null for none.
    std::shared_ptr<Flare> flare;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
