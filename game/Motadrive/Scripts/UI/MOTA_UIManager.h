#pragma once
#include <string>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextBase;
}  // namespace engine

class MOTA_CarController;

/// The vehicle component's canvas: after every frame it mirrors the player vehicle into the
/// dashboard (rpm needle, speed, rpm and gear texts, lamps, gauges, the gear buttons that fit
/// the transmission), hides the dashboard and the mobile controls while there is no player
/// vehicle, and opens and closes the options panel on the options command.
class MOTA_UIManager : public MOTA_UIComponent {
  public:
    /// The rpm needle: it turns about one of its local axes by `multiplierRotation` degrees per
    /// rpm from the angle it was authored at.
    struct SpeedOMeter {
        enum class TurnAxis { X, Y, Z };
        engine::Ref<engine::GameObject> needle;
        TurnAxis turnAxis = TurnAxis::Z;
        float multiplierRotation = 0.0f;  ///< degrees per rpm
        float defRotation = -1.0f;        ///< degrees, -1 until captured
        float currentRotation = 0.0f;     ///< degrees
        float input = 0.0f;               ///< rpm
    };

    engine::Ref<MOTA_CarController> carController;
    engine::Ref<engine::GameObject> oldEventReceiver;
    engine::Ref<engine::GameObject> newEventReceiver;
    engine::Ref<engine::GameObject> dashboard;
    engine::Ref<engine::GameObject> mobileControllers;
    engine::Ref<engine::GameObject> customization;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> rebindInputs;
    engine::Ref<engine::GameObject> spawnVehicles;
    engine::Ref<engine::GameObject> spawnPrototypeVehicles;
    engine::Ref<engine::GameObject> dnrp;
    engine::Ref<engine::GameObject> gearUp;
    engine::Ref<engine::GameObject> gearDown;
    SpeedOMeter speedometer;
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Image> right;
    engine::Ref<engine::Image> headlights;
    engine::Ref<engine::Image> ESP;
    engine::Ref<engine::Image> ABS;
    engine::Ref<engine::Image> TCS;
    engine::Ref<engine::Image> NOS;
    engine::Ref<engine::Image> gas;
    engine::Ref<engine::TextBase> speedText;
    engine::Ref<engine::TextBase> RPMText;
    engine::Ref<engine::TextBase> gearText;
    engine::Ref<engine::GameObject> recording;
    engine::Ref<engine::GameObject> replaying;
    engine::Ref<engine::Button> rebindInputsButton;

    /// The live manager, else the scene's first.
    static MOTA_UIManager* Instance();

    /// The gear text for a gear, a shift and a travel direction: "N", "R" or the gear number.
    static std::string GearText(int currentGear, bool shiftingNow, int direction);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void OnOptions();
    void Speedometer(MOTA_CarController& vehicle);
    void Lamps(MOTA_CarController& vehicle);
    void Texts(MOTA_CarController& vehicle);
    void GearButtons(MOTA_CarController& vehicle);
    /// `recording` while the recorder records, `replaying` while it replays.
    void RecorderMarks(MOTA_CarController& vehicle);

    static inline engine::Ref<MOTA_UIManager> instance_;
};
