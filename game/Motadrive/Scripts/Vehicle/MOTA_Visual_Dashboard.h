#pragma once
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

namespace engine {
class GameObject;
class TextBase;
class Transform;
}  // namespace engine

/// The vehicle's 3D cockpit (an add-on): the steering wheel turns with the steering, the rev
/// counter and speedometer needles follow the engine and the road speed (optionally written
/// into a text), and the interior lights come on with the low beams.
class MOTA_Visual_Dashboard : public MOTA_Component {
  public:
    enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };

    /// A needle turned away from its rest pose by a value.
    struct RPMDial {
        enum class RotateAround { X = 0, Y = 1, Z = 2 };

        engine::Ref<engine::GameObject> dial;  ///< the needle
        float multiplier = 0.05f;              ///< needle degrees per unit of value
        RotateAround rotateAround = RotateAround::Z;
        engine::Quaternion dialOrgRotation = engine::Quaternion::identity();
        engine::Ref<engine::TextBase> text;  ///< optional readout of the value

        /// Takes the needle's present local rotation as its rest pose.
        void Init();
        /// Turns the needle by -(multiplier × value) degrees from rest and writes the value.
        void Update(float value);
    };

    /// A cabin light that shines at its intensity while the low beams are on.
    struct InteriorLight {
        engine::Ref<engine::Light> lightSource;
        float intensity = 0.0f;
        engine::LightRenderMode renderMode = engine::LightRenderMode::Auto;

        void Init();
        void Update(bool state);
    };

    engine::Ref<engine::Transform> steeringWheel;
    /// Rest local rotation of the steering wheel; all zero until taken on the first frame.
    engine::Quaternion orgSteeringWheelRot{0.0f, 0.0f, 0.0f, 0.0f};
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringAngleMultiplier = 3.0f;  ///< wheel degrees per degree of steer angle
    float steeringAngleSmoother = 5.0f;    ///< 1/s follow of the wheel
    RPMDial rPMDial;
    RPMDial speedDial;
    std::vector<InteriorLight> interiorLights;

    /// What the authoring tools do on an edit: a light authored dark gets intensity 1.
    void OnValidate();

    void Reload() override {}
    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetDashboard);
    }
    void Start() override;
    void Update() override;

  private:
    void TurnSteeringWheel(float steerAngle);
    /// The rest pose is taken once: a wheel at rest with no turn at all must not be taken again
    /// every frame, or it would never leave it.
    bool _restCaptured = false;
};
