/*
 * Mirrors the active player vehicle into the canvas in LateUpdate, which first settles what is
 * visible and then passes the vehicle to one helper per group of widgets. The helpers read the
 * vehicle and its add-ons afresh each frame and skip widgets or add-ons that are missing. Apart
 * from that, Awake picks the event receiver and spawn panel, and the options command toggles the
 * settings panel while the manager is enabled.
 */
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;

namespace {

// Calls SetActive only on a real change, since most callers run every frame.
void Show(GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Lit is opaque white, which leaves the image's own colours; unlit is black at 20% opacity.
void Lamp(Image* image, bool on) {
    if (image) image->SetColor(on ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.0f, 0.0f, 0.0f, 0.2f));
}

}  // namespace

MOTA_UIManager* MOTA_UIManager::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<MOTA_UIManager>();
    return instance_.get();
}

// Direction is tested first, so reverse shows "R" even in mid-shift. Gears count from zero:
// currentGear 0 going forward gives "1".
std::string MOTA_UIManager::GearText(int currentGear, bool shiftingNow, int direction) {
    if (direction != 1) return "R";
    return shiftingNow ? "N" : std::to_string(currentGear + 1);
}

void MOTA_UIManager::Awake() {
    // The first manager to wake keeps the slot; a later one doesn't replace it.
    if (!instance_) instance_ = this;
    MOTA_Settings* shared = MOTASettings();
    // Switched as a pair so that exactly one receiver ends up active; if either or the settings
    // are missing, both stay as authored.
    if (oldEventReceiver && newEventReceiver && shared) {
        newEventReceiver->SetActive(shared->useNewInputSystem);
        oldEventReceiver->SetActive(!shared->useNewInputSystem);
    }
    // The prototype panel is hidden only where the other spawn panel exists to take its place.
    if (spawnVehicles) {
        spawnVehicles->SetActive(true);
        Show(spawnPrototypeVehicles.get(), false);
    }
}

void MOTA_UIManager::OnEnable() {
    MOTA_Events::Event_OnMOTAUISpawned(this);
    MOTA_InputManager::OnOptions.Add(this, &MOTA_UIManager::OnOptions);
}

void MOTA_UIManager::OnDisable() {
    MOTA_Events::Event_OnMOTAUIDestroyed(this);
    // Removes the same object and method that OnEnable added, so a disabled manager no longer
    // answers the command and enabling it again doesn't add a second handler.
    MOTA_InputManager::OnOptions.Remove(this, &MOTA_UIManager::OnOptions);
}

void MOTA_UIManager::OnOptions() {
    GameObject* panel = settings.get();
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    // Closing the options closes the customisation panel with them; opening them leaves it as it
    // is.
    if (!panel->activeSelf()) Show(customization.get(), false);
}

void MOTA_UIManager::LateUpdate() {
    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    carController = scene->activePlayerVehicle.get();
    MOTA_CarController* vehicle = carController.get();
    MOTA_Settings* shared = MOTASettings();
    const bool mobile = shared && shared->mobileControllerEnabled;
    // Runs before the early return below, because the case without a vehicle is the one in which
    // these have to be hidden.
    if (scene->disableUIWhenNoPlayerVehicle) {
        if (mobile) Show(mobileControllers.get(), vehicle != nullptr);
        Show(dashboard.get(), vehicle != nullptr);
    }
    // Input rebinding can't be opened while the mobile controls are in use.
    if (Button* button = rebindInputsButton.get()) button->SetInteractable(!mobile);
    if (!vehicle) return;
    Speedometer(*vehicle);
    Lamps(*vehicle);
    Texts(*vehicle);
    RecorderMarks(*vehicle);
    GearButtons(*vehicle);
}

// Changes one of the needle's three local angles through a reference and writes all three back, so
// the other two keep their values.
void MOTA_UIManager::Speedometer(MOTA_CarController& vehicle) {
    GameObject* needle = speedometer.needle.get();
    if (!needle) return;
    Vector3 angles = needle->transform()->localEulerAngles();
    const int axis = static_cast<int>(speedometer.turnAxis);
    float& angle = axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z;
    // Captured once, before the needle is first turned; reading it again later would add the rpm
    // offset on top of itself.
    if (speedometer.defRotation == -1.0f) {
        // Read back in [0, 360); an authored 300 is the same needle as -60.
        speedometer.defRotation = angle > 180.0f ? angle - 360.0f : angle;
    }
    speedometer.input = vehicle.engineRPM;
    // With a rest angle of -60 and 0.05 degrees per rpm, 4000 rpm gives -60 + 200 = 140 degrees.
    speedometer.currentRotation =
        speedometer.defRotation + speedometer.multiplierRotation * speedometer.input;
    angle = speedometer.currentRotation;
    needle->transform()->SetLocalEulerAngles(angles);
}

void MOTA_UIManager::Lamps(MOTA_CarController& vehicle) {
    if (MOTA_Lights* lights = vehicle.Lights()) {
        Lamp(headlights.get(), lights->lowBeamHeadlights);
        Lamp(left.get(), lights->indicatorsLeft);
        Lamp(right.get(), lights->indicatorsRight);
    }
    if (MOTA_Stability* stability = vehicle.Stability()) {
        Lamp(ESP.get(), stability->ESPEngaged);
        Lamp(ABS.get(), stability->ABSEngaged);
        Lamp(TCS.get(), stability->TCSEngaged);
    }
    MOTA_OtherAddons* addons = vehicle.OtherAddonsManager();
    MOTA_Nos* nos = addons ? addons->Nos() : nullptr;
    // A vehicle without this add-on shows an empty gauge, not the level of the vehicle before it;
    // the fuel gauge below works the same way.
    if (Image* image = NOS.get()) image->SetFillAmount(nos ? nos->amount : 0.0f);
    MOTA_FuelTank* tank = addons ? addons->FuelTank() : nullptr;
    if (Image* image = gas.get()) image->SetFillAmount(tank ? tank->fuelTankFillAmount : 0.0f);
}

void MOTA_UIManager::Texts(MOTA_CarController& vehicle) {
    if (TextBase* text = speedText.get()) text->SetText(FormatNumber(vehicle.speed, "F0"));
    if (TextBase* text = RPMText.get()) text->SetText(FormatNumber(vehicle.engineRPM, "F0"));
    if (TextBase* text = gearText.get())
        text->SetText(GearText(vehicle.currentGear, vehicle.shiftingNow, vehicle.direction));
}

void MOTA_UIManager::RecorderMarks(MOTA_CarController& vehicle) {
    MOTA_OtherAddons* addons = vehicle.OtherAddonsManager();
    const MOTA_Recorder* recorder = addons ? addons->Recorder() : nullptr;
    // No recorder counts as neutral, which hides both marks.
    const auto mode = recorder ? recorder->mode : MOTA_Recorder::RecorderMode::Neutral;
    Show(recording.get(), mode == MOTA_Recorder::RecorderMode::Record);
    Show(replaying.get(), mode == MOTA_Recorder::RecorderMode::Play);
}

void MOTA_UIManager::GearButtons(MOTA_CarController& vehicle) {
    MOTA_Gearbox* gearbox = vehicle.Gearbox();
    // The fallback type only gives the variable a value; without a gearbox the tests below hide
    // all three objects. Plain Automatic hides them too, as it matches neither test.
    const auto type = gearbox ? gearbox->transmissionType : MOTA_TransmissionType::Automatic;
    Show(gearUp.get(), gearbox && type == MOTA_TransmissionType::Manual);
    Show(gearDown.get(), gearbox && type == MOTA_TransmissionType::Manual);
    Show(dnrp.get(), gearbox && type == MOTA_TransmissionType::Automatic_DNRP);
}
