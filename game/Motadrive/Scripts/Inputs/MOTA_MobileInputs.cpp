/*
 * Turns the on-screen controls into one frame of pedal and steering values. Update runs the chain
 * in order: the settings decide whether the canvas is shown, then which steering widgets are
 * visible, and Gather sums what the widgets report. The results stay in public fields, each
 * clamped to its range only after all its sources are added. Without settings, Update does nothing
 * at all.
 */
#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;

namespace {

/// Shows or hides a widget's object, touching only a widget that is set and in the other
/// state.
void Show(Component* widget, bool shown) {
    if (!widget) return;
    GameObject* object = widget->gameObject();
    if (object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// The search runs only while the cached reference is empty, so the usual call costs one check. The
// result is null when the scene holds no such component.
MOTA_MobileInputs* MOTA_MobileInputs::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<MOTA_MobileInputs>();
    return instance_.get();
}

void MOTA_MobileInputs::Update() {
    MOTA_Settings* settings = MOTASettings();
    if (!settings) return;
    GameObject* canvas = mobileCanvas.get();
    if (!settings->mobileControllerEnabled) {
        if (canvas && canvas->activeSelf()) canvas->SetActive(false);
        return;
    }
    if (canvas && !canvas->activeSelf()) canvas->SetActive(true);
    ShowNosForPlayerVehicle();
    ShowSteeringWidgets(settings->mobileController);
    Gather(*settings);
}

// With no player vehicle the button keeps its present state. With one, it is shown only if the
// vehicle has an addons part that reports NOS.
void MOTA_MobileInputs::ShowNosForPlayerVehicle() {
    if (!nos) return;
    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    MOTA_CarController* vehicle = scene ? scene->activePlayerVehicle.get() : nullptr;
    if (!vehicle) return;
    MOTA_OtherAddons* addons = vehicle->OtherAddonsManager();
    Show(nos.get(), addons && addons->Nos());
}

void MOTA_MobileInputs::ShowSteeringWidgets(MOTA_Settings::MobileController mode) {
    using Controller = MOTA_Settings::MobileController;
    Show(steeringWheel.get(), mode == Controller::SteeringWheel);
    Show(joystick.get(), mode == Controller::Joystick);
    Show(left.get(), mode == Controller::TouchScreen);
    Show(right.get(), mode == Controller::TouchScreen);
    // Gyro has no widget, so the four calls above hide everything and the sensor takes over. The
    // enabled check keeps this from being requested again every frame.
    if (mode == Controller::Gyro && Input::accelerometerPresent() &&
        !Input::accelerometerEnabled()) {
        Input::SetAccelerometerEnabled(true);
    }
}

void MOTA_MobileInputs::Gather(const MOTA_Settings& settings) {
    // Every value starts from rest each frame: a widget that is not set adds nothing, and
    // nothing builds up from one frame to the next.
    throttleInput = steerInput = brakeInput = ebrakeInput = nosInput = 0.0f;
    if (MOTA_UIController* t = throttle.get()) throttleInput = t->input;
    // Both buttons must be set. Left alone gives 0 - 1 = -1, and pressing both fully gives 1 - 1 =
    // 0.
    if (left && right) steerInput = right->input - left->input;
    if (MOTA_UI_SteeringWheelController* wheel = steeringWheel.get()) steerInput += wheel->input;
    if (MOTA_UI_Joystick* stick = joystick.get()) steerInput += stick->inputHorizontal();
    if (MOTA_UIController* b = brake.get()) brakeInput = b->input;
    if (MOTA_UIController* e = ebrake.get()) ebrakeInput = e->input;
    if (MOTA_UIController* n = nos.get()) nosInput = n->input;
    // NOS also presses the throttle: 0.4 throttle with full NOS makes 1.4, which the clamp below
    // brings to 1.
    throttleInput += nosInput;

    if (settings.mobileController == MOTA_Settings::MobileController::Gyro &&
        Input::accelerometerPresent()) {
        // Tilt adds to the widgets' steering: a tilt of 0.3 at a sensitivity of 2 adds 0.6.
        steerInput += Input::acceleration().x * settings.gyroSensitivity;
    }
    throttleInput = Mathf::Clamp01(throttleInput);
    brakeInput = Mathf::Clamp01(brakeInput);
    ebrakeInput = Mathf::Clamp01(ebrakeInput);
    nosInput = Mathf::Clamp01(nosInput);
    steerInput = Mathf::Clamp(steerInput, -1.0f, 1.0f);
}
