#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Camera;
class LensFlare;
class Material;
class MeshRenderer;
}  // namespace engine

class MOTA_Lights;

/// One lamp of the vehicle: fades its light source towards what its type and the switches of
/// the lights part ask for, makes its glass glow with it, scales its flare by the view, and
/// breaks in a hard enough crash until repaired.
class MOTA_Light : public MOTA_Component {
  public:
    enum class LightType {
        Headlight_LowBeam = 0,
        Headlight_HighBeam = 1,
        Brakelight = 2,
        Taillight = 3,
        Reverselight = 4,
        IndicatorLeftLight = 5,
        IndicatorRightLight = 6,
    };

    /// A further glowing mesh of the lamp.
    struct MOTA_EmissiveRenderer {
        engine::Ref<engine::MeshRenderer> emissiveRenderer;
        int emissiveMaterialIndex = 0;
        std::shared_ptr<engine::Material> emissiveMaterial;
        engine::Color emissiveColor = engine::Color::white();
        std::string shaderKeywordEmissionEnable = "_EMISSION";
        std::string shaderKeywordEmissionColor = "_EmissionColor";
        int emissionColorId = -1;  ///< property id, taken with the material
    };

    engine::Ref<engine::Light> _lightSource;
    LightType lightType = LightType::Headlight_LowBeam;
    engine::LightRenderMode lightRendererMode = engine::LightRenderMode::Auto;
    bool overrideRenderMode = false;
    float intensity = 1.0f;   ///< of the light source when on
    float smoothness = 0.5f;  ///< fade rate, times 100 per second
    engine::Ref<engine::MeshRenderer> emissiveRenderer;
    int emissiveMaterialIndex = 0;
    std::shared_ptr<engine::Material> emissiveMaterial;
    engine::Color emissiveColor = engine::Color::white();
    std::string shaderKeywordEmissionEnable = "_EMISSION";
    std::string shaderKeywordEmissionColor = "_EmissionColor";
    std::vector<MOTA_EmissiveRenderer> additionalEmissiveRenderers;
    bool useLensFlares = true;
    engine::Ref<engine::LensFlare> lensFlare;
    float flareBrightness = 1.5f;
    float finalFlareBrightness = 0.0f;
    bool isBreakable = true;
    float strength = 100.0f;
    int breakPoint = 35;
    float orgStrength = 100.0f;
    bool broken = false;
    engine::Ref<engine::Camera> mainCam;

    /// The light on the lamp's own object, found on first use.
    engine::Light* LightSource();

    /// A crash near the lamp; at or below breakPoint it breaks and fades out.
    void OnCollision(float impulse);
    void OnRepair();
    engine::Color GetLightColor();
    void SetLightColor(engine::Color color);
    void FindMainCamera();
    /// The intensity the lamp's type and the switches ask for, before a break darkens it.
    float TargetIntensity(const MOTA_Lights& lights) const;

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Start() override;
    void Update() override;

  private:
    void Lighting(float target, float current);
    void Glow(float current);
    void LensFlare(engine::Light& source);

    int _emissionColorId = -1;  ///< property id of shaderKeywordEmissionColor, with the material
};
