/*
 * Sets fields on a vehicle, its parts or the scene manager, calls the UI manager's LateUpdate by
 * hand, and reads back the texts, colours, fill amounts and active flags it wrote. Calling
 * LateUpdate directly means no frame has to run between changing a value and checking the display.
 * The fixture wires the widgets that several tests share, and tests of other lamps, gauges and
 * marks add theirs on top. The Options test works differently: it raises an input command and
 * expects the panel to change at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "../VehicleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// A canvas with the manager and the objects the dashboard fills, and a player vehicle with
/// a gearbox and lights.
class UIManagerTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        vehicle = MakeVehicle();
        gearbox = AddPart<MOTA_Gearbox>(vehicle->transform(), "Gearbox");
        lights = AddPart<MOTA_Lights>(vehicle->transform(), "Lights");
        scene = MOTA_SceneManager::Instance();
        // The vehicle is assigned straight to the scene's field, so a test can take the player
        // away and give it back by writing the same field.
        scene->activePlayerVehicle = vehicle;

        GameObject* canvas = GameObject::Create("Canvas");
        manager = canvas->AddComponent<MOTA_UIManager>();
        manager->speedText = Child<Text>(canvas, "Speed");
        manager->RPMText = Child<Text>(canvas, "RPM");
        manager->gearText = Child<Text>(canvas, "Gear");
        manager->headlights = Child<Image>(canvas, "Headlights");
        manager->dashboard = GameObject::Create("Dashboard", canvas->transform());
        manager->mobileControllers = GameObject::Create("Mobile", canvas->transform());
        manager->settings = GameObject::Create("Settings", canvas->transform());
        manager->customization = GameObject::Create("Customization", canvas->transform());
        // The settings panel starts closed, so the first Options command has to open it and the
        // second has to close it.
        manager->settings->SetActive(false);
        // The loop walks over pointers to members, which gives the three gear fields an object of
        // their own without repeating the line. A further field of the same type can join the
        // list.
        for (Ref<GameObject> MOTA_UIManager::*field :
             {&MOTA_UIManager::gearUp, &MOTA_UIManager::gearDown, &MOTA_UIManager::dnrp})
            manager->*field = GameObject::Create("GearButton", canvas->transform());
    }

    // Creates a named object under the parent, adds the component and returns it, so a widget can
    // be made and assigned in one expression.
    template <class T>
    T* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform())->AddComponent<T>();
    }

    MOTA_CarController* vehicle = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
    MOTA_Lights* lights = nullptr;
    MOTA_SceneManager* scene = nullptr;
    MOTA_UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, TextsShowSpeedRpmAndGear) {
    struct Case {
        float speed, rpm;
        int gear, direction;
        bool shifting;
        const char *speedText, *rpmText, *gearText;
    };
    // Speed and rpm are rounded to whole numbers: 72.4 gives "72" and 2500.6 gives "2501". Gears
    // count from zero, so gear 2 reads "3". A direction of -1 reads "R" even though the gear is 0,
    // and a shift in progress reads "N" although gear 1 is set. The last row rounds -0.2 to "0",
    // which catches a stray minus sign.
    const Case cases[] = {{72.4f, 2500.6f, 2, 1, false, "72", "2501", "3"},
                          {-5.6f, 900.0f, 0, -1, false, "-6", "900", "R"},
                          {40.0f, 1200.0f, 1, 1, true, "40", "1200", "N"},
                          {-0.2f, 0.0f, 0, 1, false, "0", "0", "1"}};
    for (const Case& c : cases) {
        vehicle->speed = c.speed;
        vehicle->engineRPM = c.rpm;
        vehicle->currentGear = c.gear;
        vehicle->direction = c.direction;
        vehicle->shiftingNow = c.shifting;
        manager->LateUpdate();
        EXPECT_EQ(manager->speedText->text(), c.speedText);
        EXPECT_EQ(manager->RPMText->text(), c.rpmText);
        EXPECT_EQ(manager->gearText->text(), c.gearText);
    }
}

TEST_F(UIManagerTest, NeedleTurnsFromItsAuthoredAngleByRpm) {
    GameObject* needle = GameObject::Create("Needle");
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    manager->speedometer.needle = needle;
    manager->speedometer.multiplierRotation = -0.03f;
    vehicle->engineRPM = 5000.0f;
    manager->LateUpdate();
    // The needle's angle is its authored z plus rpm times the multiplier: 90 + 5000 * -0.03 = 90 -
    // 150 = -60. The transform reports the same rotation as 300, because its Euler angles are read
    // back in the range from 0 to 360.
    EXPECT_FLOAT_EQ(manager->speedometer.currentRotation, -60.0f);
    EXPECT_NEAR(needle->transform()->localEulerAngles().z, 300.0f, 0.01f);
    manager->LateUpdate();  // the authored angle is taken once
    // If the second call took the already turned needle as its starting angle, another 150 degrees
    // would come off and the value would move away from -60.
    EXPECT_FLOAT_EQ(manager->speedometer.currentRotation, -60.0f);
}

TEST_F(UIManagerTest, GearButtonsFitTheTransmissionAndLampsFollowTheLights) {
    struct Case {
        MOTA_TransmissionType type;
        bool upDown, dnrp;
    };
    // The cases run on one manager without resetting it, so the buttons shown for Manual must also
    // be hidden again when the type changes. Plain Automatic shows neither set.
    for (const Case& c : {Case{MOTA_TransmissionType::Manual, true, false},
                          Case{MOTA_TransmissionType::Automatic, false, false},
                          Case{MOTA_TransmissionType::Automatic_DNRP, false, true}}) {
        gearbox->transmissionType = c.type;
        manager->LateUpdate();
        EXPECT_EQ(manager->gearUp->activeSelf(), c.upDown);
        EXPECT_EQ(manager->gearDown->activeSelf(), c.upDown);
        EXPECT_EQ(manager->dnrp->activeSelf(), c.dnrp);
    }
    lights->lowBeamHeadlights = true;
    manager->LateUpdate();
    // A lit lamp is opaque white and an unlit one is black at 0.2 alpha. The image stays active in
    // both states, so the colour carries the whole signal.
    EXPECT_EQ(manager->headlights->color(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    lights->lowBeamHeadlights = false;
    manager->LateUpdate();
    EXPECT_EQ(manager->headlights->color(), Color(0.0f, 0.0f, 0.0f, 0.2f));
}

TEST_F(UIManagerTest, StabilityLampsFollowTheAidsThatAreEngaged) {
    manager->ABS = Child<Image>(manager->gameObject(), "ABS");
    manager->ESP = Child<Image>(manager->gameObject(), "ESP");
    manager->TCS = Child<Image>(manager->gameObject(), "TCS");
    const Color authored(0.5f, 0.4f, 0.1f, 1.0f);
    // A colour that is neither the lit nor the unlit one shows whether LateUpdate touched the lamp
    // at all.
    manager->ABS->SetColor(authored);
    manager->LateUpdate();  // a vehicle without stability aids leaves the lamps as authored
    EXPECT_EQ(manager->ABS->color(), authored);
    auto* stability = AddPart<MOTA_Stability>(vehicle->transform(), "Stability");
    // The vehicle has to find the part that was added after SetUp. Without this, the lamps would
    // keep their earlier colours and the loop below would fail for a misleading reason.
    ASSERT_EQ(vehicle->Stability(), stability);
    const Color on(1.0f, 1.0f, 1.0f, 1.0f);
    const Color off(0.0f, 0.0f, 0.0f, 0.2f);
    struct Case {
        bool abs, esp, tcs;
    };
    // One aid is engaged at a time, so a lamp wired to the wrong flag fails in at least one case.
    // The last case turns all three off and shows that TCS goes dark again.
    for (const Case& c : {Case{true, false, false}, Case{false, true, false},
                          Case{false, false, true}, Case{false, false, false}}) {
        stability->ABSEngaged = c.abs;
        stability->ESPEngaged = c.esp;
        stability->TCSEngaged = c.tcs;
        manager->LateUpdate();
        EXPECT_EQ(manager->ABS->color(), c.abs ? on : off);
        EXPECT_EQ(manager->ESP->color(), c.esp ? on : off);
        EXPECT_EQ(manager->TCS->color(), c.tcs ? on : off);
    }
}

TEST_F(UIManagerTest, FuelGaugeReadsTheTankAndIsEmptyWithoutOne) {
    manager->gas = Child<Image>(manager->gameObject(), "Gas");
    manager->LateUpdate();
    // With no addons on the vehicle the gauge is written as 0, unlike the stability lamps, which
    // are left untouched when their part is absent.
    EXPECT_FLOAT_EQ(manager->gas->fillAmount(), 0.0f);
    AddPart<MOTA_OtherAddons>(vehicle->transform(), "Addons");
    // The tank sits below the addons object, since the vehicle reaches it through
    // OtherAddonsManager. The assertion confirms that path before the gauge is read.
    auto* tank = AddPart<MOTA_FuelTank>(vehicle->transform()->Find("Addons"), "Tank");
    ASSERT_EQ(vehicle->OtherAddonsManager()->FuelTank(), tank);
    tank->fuelTankFillAmount = 0.4f;
    manager->LateUpdate();
    EXPECT_FLOAT_EQ(manager->gas->fillAmount(), 0.4f);
}

TEST_F(UIManagerTest, TheRecordAndReplayMarksFollowTheRecordersMode) {
    using Mode = MOTA_Recorder::RecorderMode;
    manager->recording = GameObject::Create("Recording", manager->transform());
    manager->replaying = GameObject::Create("Replaying", manager->transform());
    manager->LateUpdate();  // no recorder: both hidden
    EXPECT_FALSE(manager->recording->activeSelf());
    EXPECT_FALSE(manager->replaying->activeSelf());
    AddPart<MOTA_OtherAddons>(vehicle->transform(), "Addons");
    auto* recorder = AddPart<MOTA_Recorder>(vehicle->transform()->Find("Addons"), "Recorder");
    // Neutral comes last, after Play has shown its mark, so the case proves that a mark is hidden
    // again and not merely never shown.
    for (Mode mode : {Mode::Record, Mode::Play, Mode::Neutral}) {
        recorder->mode = mode;
        manager->LateUpdate();
        EXPECT_EQ(manager->recording->activeSelf(), mode == Mode::Record);
        EXPECT_EQ(manager->replaying->activeSelf(), mode == Mode::Play);
    }
}

TEST_F(UIManagerTest, DashboardAndMobileControlsHideWithoutAPlayerVehicle) {
    // Mobile controls are enabled first, so the missing vehicle is what hides them here and its
    // return can bring them back.
    settings->mobileControllerEnabled = true;
    scene->disableUIWhenNoPlayerVehicle = true;
    scene->activePlayerVehicle = nullptr;
    manager->LateUpdate();
    EXPECT_FALSE(manager->dashboard->activeSelf());
    EXPECT_FALSE(manager->mobileControllers->activeSelf());
    scene->activePlayerVehicle = vehicle;
    manager->LateUpdate();
    EXPECT_TRUE(manager->dashboard->activeSelf());
    EXPECT_TRUE(manager->mobileControllers->activeSelf());
}

TEST_F(UIManagerTest, OptionsCommandTogglesThePanelAndTheCustomisationGoesWithIt) {
    // The customisation panel is opened by hand, so its being inactive at the end must come from
    // the Options commands.
    manager->customization->SetActive(true);
    MOTA_InputManager::Options();
    EXPECT_TRUE(manager->settings->activeSelf());
    MOTA_InputManager::Options();
    EXPECT_FALSE(manager->settings->activeSelf());
    EXPECT_FALSE(manager->customization->activeSelf());
}

TEST_F(UIManagerTest, ManagerIsTheScenesActiveCanvasAndItsInstance) {
    // SetUp assigns neither of these, so adding the component to the canvas is enough for the
    // manager to register itself with the scene and become the instance.
    EXPECT_EQ(scene->activePlayerCanvas.get(), manager);
    EXPECT_EQ(MOTA_UIManager::Instance(), manager);
}

}  // namespace
