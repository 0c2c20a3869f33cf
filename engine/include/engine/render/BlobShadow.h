#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class RenderSystem;

/// A soft dark patch on the ground under its object, turned with the object's heading: the
/// shadow a vehicle casts where the frame has no room for a shadow map. The patch lies
/// `height` above the object's origin, which sits on the ground for a vehicle.
class BlobShadow : public Behaviour {
  public:
    Vector2 size{2.0f, 4.5f};  ///< m across and along the object's forward axis
    float opacity = 0.55f;     ///< darkness at the centre, 0..1
    float height = 0.03f;      ///< m above the origin, clear of the road surface

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
