#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class MOTA_WheelCollider;

/// Blurred-wheel meshes over the visible wheels of a fast vehicle (an add-on): each follows its
/// wheel's position, steering and camber, turns slowly and tells its material how blurred the
/// wheel looks ("_BlurIntensity", from the wheel's rpm).
class MOTA_WheelBlur : public MOTA_Component {
  public:
    struct Wheel {
        engine::Ref<engine::MeshRenderer> blurredWheel;
        engine::Ref<MOTA_WheelCollider> wheelCollider;
        float wheelRPM = 0.0f;  ///< degrees of accumulated spin, despite the name
    };

    std::vector<Wheel> wheelBlurRenderers;
    std::shared_ptr<engine::Material> targetMaterial;
    engine::Vector3 offset{0.1f, 0.0f, 0.0f};  ///< m sideways, mirrored on the left
    float scale = 0.06f;                       ///< unitless local scale of the blurred wheel
    float rotationSpeed = 0.25f;               ///< unitless share of the spin shown
    std::vector<float> blurIntensity;          ///< [0, 1] per wheel
    float smoothness = 20.0f;                  ///< 1/s approach to the target blur

    void CreateRenderers();
    void DestroyRenderers();
    void DestroyRenderersEditor();
    void Toggle();
    void Reload() override;
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetWheelBlur);
    }

    void Start() override;
    void Update() override;

  private:
    void Place(Wheel& wheel, float spin);
    static int BlurId();
};
