#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

namespace engine {
class GameObject;
}

class MOTA_UIController;
class MOTA_UI_Joystick;
class MOTA_UI_SteeringWheelController;

/// Gathers the on-screen driving controls into pedal and steering values every frame and
/// shows the steering widgets that the settings' mobile controller asks for. Keep it outside
/// `mobileCanvas`: it must run while the canvas is hidden to show it again.
class MOTA_MobileInputs : public MOTA_GenericComponent {
  public:
    /// The cached instance, else the scene's first one; never created.
    static MOTA_MobileInputs* Instance();

    engine::Ref<engine::GameObject> mobileCanvas;
    engine::Ref<MOTA_UIController> throttle, brake, left, right, ebrake, nos;
    engine::Ref<MOTA_UI_SteeringWheelController> steeringWheel;
    engine::Ref<MOTA_UI_Joystick> joystick;

    // Gathered this frame.
    float throttleInput = 0.0f;  ///< [0, 1]
    float steerInput = 0.0f;     ///< [-1, 1]
    float brakeInput = 0.0f;     ///< [0, 1]
    float ebrakeInput = 0.0f;    ///< [0, 1]
    float nosInput = 0.0f;       ///< [0, 1]

    void Update() override;

  private:
    void ShowNosForPlayerVehicle();
    void ShowSteeringWidgets(MOTA_Settings::MobileController mode);
    void Gather(const MOTA_Settings& settings);

    static inline engine::Ref<MOTA_MobileInputs> instance_;
};
