#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

/// Casts its material onto what lies in its frustum (blob shadows, decals).
class Projector : public Behaviour {
  public:
    float nearClipPlane = 0.1f;   ///< m
    float farClipPlane = 100.0f;  ///< m
    float fieldOfView = 60.0f;    ///< degrees
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;  ///< m
    int ignoreLayers = 0;
    std::shared_ptr<Material> material;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
