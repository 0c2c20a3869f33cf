/*
 * Tests tuning sliders and colour pickers from the control through to the vehicle and its loadout.
 * A slider acts at once, because its change listener calls the widget, while a picker compares its
 * colour during a world frame and sends it only if it changed. Both find the vehicle through the
 * scene manager, so a missing vehicle is a normal state that they must survive. Loadouts are
 * stored in Preferences under the vehicle's name, here "TestBus", and the tests read that key to
 * see what was kept.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../CustomizationTestSupport.h"
#include "engine/data/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_ColorPickerBySliders.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationSlider.h"

using engine::Color;
using engine::Preferences;
using engine::Slider;

namespace customization_test {
namespace {

using Class = MOTA_UI_CustomizationSlider::CustomizationClass;

class TuningWidgetsTest : public LitCustomizationTest {
  protected:
    // Building alone is not enough: the widgets see the vehicle only once it is the scene
    // manager's active one.
    TestVehicle Player(Without without = {}) {
        TestVehicle v = Build("TestBus", without);
        MOTA_SceneManager::Instance()->activePlayerVehicle = v.hub;
        return v;
    }
    /// A tuning slider as the panel builds it, hidden until `Show`.
    MOTA_UI_CustomizationSlider* MakeSlider(Class customizationClass, float min, float max) {
        engine::GameObject* object = engine::GameObject::Create("Slider");
        // The object stays inactive while its range and fields are set, because the widget takes
        // its opening value from the vehicle on activation and needs its tuning class by then.
        object->SetActive(false);
        auto* slider = object->AddComponent<Slider>();
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        auto* widget = object->AddComponent<MOTA_UI_CustomizationSlider>();
        widget->customizationClass = customizationClass;
        widget->sliderValue = engine::GameObject::Create("Value")->AddComponent<engine::Text>();
        // The listener drops the new value because OnSlider takes none. A later SetValue on the
        // slider thus runs the widget's whole path.
        slider->onValueChanged.AddListener(widget, [widget](float) { widget->OnSlider(); });
        return widget;
    }
    // Returns a picker that has already run one frame, so its sliders hold the starting colour and
    // a test can move them straight away.
    MOTA_ColorPickerBySliders* MakePicker(MOTA_ColorPickerBySliders::ColorType type) {
        engine::GameObject* object = engine::GameObject::Create("Picker");
        object->SetActive(false);
        auto* picker = object->AddComponent<MOTA_ColorPickerBySliders>();
        picker->colorType = type;
        // Walks over the addresses of the three slots, so that each channel gets a slider on its
        // own object.
        for (engine::Ref<Slider>* slot :
             {&picker->redSlider, &picker->greenSlider, &picker->blueSlider})
            *slot = engine::GameObject::Create("Channel")->AddComponent<Slider>();
        object->SetActive(true);
        world.Frame();
        return picker;
    }
    // Spring, damper and suspension distance live on the engine's collider behind the wheel
    // component, whereas camber is read from the wheel component itself.
    static engine::WheelCollider* Collider(MOTA_Axle* axle, bool left = true) {
        return (left ? axle->leftWheelCollider : axle->rightWheelCollider)->WheelCollider();
    }
};

// One row of the slider table: the range, the value before and after the move, the label expected
// then, and a function that reads the tuned value back from the vehicle.
struct SliderCase {
    Class customizationClass;
    float min, max;
    float shown;  ///< the bus's own value the slider opens with
    float moved;  ///< where the player drags it
    const char* label;
    std::function<float(const TestVehicle&)> onVehicle;
};

TEST_F(TuningWidgetsTest, EverySliderOpensAtTheTunedValueAndTunesTheVehicleWhenMoved) {
    TestVehicle v = Player();
    auto front = [](const TestVehicle& t) { return t.front; };
    auto rear = [](const TestVehicle& t) { return t.rear; };
    // Labels are rounded to whole numbers, so a distance of 0.4 shows "0" and 0.6 shows "1". Some
    // rows read the left wheel and others the right, so a setting that reached only one side of an
    // axle could be noticed. The lambdas copy the two axle helpers and take the vehicle at call
    // time.
    const SliderCase cases[] = {
        {Class::Cambers_Front, -6, 6, 0, -3, "-3",
         [=](const TestVehicle& t) { return front(t)->rightWheelCollider->camber; }},
        {Class::Cambers_Rear, -6, 6, 0, 4, "4",
         [=](const TestVehicle& t) { return rear(t)->leftWheelCollider->camber; }},
        {Class::SuspensionSprings_Front, 0, 90000, 40000, 60000, "60000",
         [=](const TestVehicle& t) { return Collider(front(t), false)->suspensionSpring.spring; }},
        {Class::SuspensionSprings_Rear, 0, 90000, 40000, 20000, "20000",
         [=](const TestVehicle& t) { return Collider(rear(t))->suspensionSpring.spring; }},
        {Class::SuspensionDistances_Front, 0, 1, 0.25f, 0.4f, "0",
         [=](const TestVehicle& t) { return Collider(front(t))->suspensionDistance; }},
        {Class::SuspensionDistances_Rear, 0, 1, 0.25f, 0.6f, "1",
         [=](const TestVehicle& t) { return Collider(rear(t), false)->suspensionDistance; }},
        {Class::SuspensionDampers_Front, 0, 9000, 3000, 4500, "4500",
         [=](const TestVehicle& t) { return Collider(front(t))->suspensionSpring.damper; }},
        {Class::SuspensionDampers_Rear, 0, 9000, 3000, 1500, "1500",
         [=](const TestVehicle& t) { return Collider(rear(t))->suspensionSpring.damper; }},
        {Class::SuspensionTargets_Front, 0, 1, 0.3f, 0.8f, "1",
         [=](const TestVehicle& t) { return Collider(front(t))->suspensionSpring.targetPosition; }},
        {Class::SuspensionTargets_Rear, 0, 1, 0.3f, 0.2f, "0",
         [=](const TestVehicle& t) { return Collider(rear(t))->suspensionSpring.targetPosition; }},
    };
    for (const SliderCase& c : cases) {
        // Adds the number of the tuning class to a failure message, since all the rows share the
        // same checks.
        SCOPED_TRACE(static_cast<int>(c.customizationClass));
        MOTA_UI_CustomizationSlider* widget = MakeSlider(c.customizationClass, c.min, c.max);
        // Activation makes the widget load the vehicle's value into the slider. That must not
        // count as a change by the player, hence the check that nothing is stored.
        widget->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(widget->slider->value(), c.shown);
        EXPECT_FALSE(Preferences::HasKey("TestBus")) << "opening the page stores nothing";
        // Setting the value fires the listener, which must update the vehicle and the label before
        // this call returns.
        widget->slider->SetValue(c.moved);
        EXPECT_FLOAT_EQ(c.onVehicle(v), c.moved);
        EXPECT_EQ(widget->sliderValue->text(), c.label);
        // Clears the key so that the next row's check for an untouched store is not upset by this
        // row's move.
        Preferences::DeleteKey("TestBus");
    }
    // Each move reached the loadout, which reopened sliders show.
    EXPECT_FLOAT_EQ(v.customizer->GetLoadout()->customizationData->cambersRear, 4.0f);
    MOTA_UI_CustomizationSlider* again = MakeSlider(Class::SuspensionSprings_Front, 0, 90000);
    // The new slider must open at the moved 60000, not at the 40000 the vehicle started with.
    again->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(again->slider->value(), 60000.0f);
}

TEST_F(TuningWidgetsTest, SlidersWithoutATuneableVehicleOrAControlDoNothing) {
    MOTA_UI_CustomizationSlider* widget = MakeSlider(Class::Cambers_Front, -6, 6);
    widget->gameObject()->SetActive(true);
    widget->slider->SetValue(2.0f);  // no player vehicle
    EXPECT_EQ(widget->sliderValue->text(), "");

    TestVehicle v = Player();
    // The vehicle is still the active one but has no tuning part, so the slider's 3 must not reach
    // the camber, which stays at 0.
    engine::Object::DestroyImmediate(v.tuning->gameObject());
    widget->slider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->camber, 0.0f);

    engine::GameObject* bare = engine::GameObject::Create("NoSlider");
    auto* orphan = bare->AddComponent<MOTA_UI_CustomizationSlider>();
    // Called directly, as there is no slider here whose listener could do it. The widget must
    // report the missing control and go on.
    orphan->OnSlider();
    EXPECT_TRUE(
        log.Contains("MOTA_UI_CustomizationSlider on NoSlider has no Slider; it tunes nothing"));

    // A class number outside the enum's tuning classes must end in a log line, both on opening and
    // on a move, without touching anything.
    MOTA_UI_CustomizationSlider* unknown = MakeSlider(static_cast<Class>(14), 0, 1);
    unknown->gameObject()->SetActive(true);
    unknown->slider->SetValue(0.5f);
    EXPECT_TRUE(log.Contains(
        "MOTA_UI_CustomizationSlider: there is no tuning class 14; the slider does nothing"));
}

TEST_F(TuningWidgetsTest, PickersSendANewColourOnceAndWaitForATuneableVehicle) {
    // Created before any player vehicle exists, so the colour chosen next has no receiver yet.
    auto* headlights = MakePicker(MOTA_ColorPickerBySliders::ColorType::Headlights);
    EXPECT_FLOAT_EQ(headlights->redSlider->value(), 1.0f) << "sliders start at the colour";
    headlights->blueSlider->SetValue(0.0f);
    world.Frame();  // nobody to send to: the colour waits

    TestVehicle v = Player();
    // The blue change made before the vehicle existed is delivered now: white with blue at 0 gives
    // (1, 1, 0). oldColor holds the colour last sent, and the third lamp is no headlight, so it
    // keeps its authored colour.
    world.Frame();
    EXPECT_EQ(lamps[0]->color, Color(1, 1, 0, 1));
    EXPECT_EQ(headlights->oldColor, Color(1, 1, 0, 1));
    EXPECT_EQ(lamps[2]->color, kAuthoredLamp);

    // The picker has three sliders and none for alpha, so the expected 0.35 is not set by them and
    // must survive the change of colour.
    auto* smoke = MakePicker(MOTA_ColorPickerBySliders::ColorType::WheelSmoke);
    smoke->greenSlider->SetValue(0.0f);
    smoke->blueSlider->SetValue(0.0f);
    world.Frame();
    ExpectSmoke(v, {1, 0, 0, 0.35f});
    // Reads the stored text back as a loadout. Both colours must be in it, so saving the smoke
    // must not lose the headlight colour saved before.
    auto stored =
        MOTA_CustomizationLoadout::FromJsonText(Preferences::GetString("TestBus"), "TestBus");
    EXPECT_EQ(stored->customizationData->headlightColor, Color(1, 1, 0, 1));
    EXPECT_EQ(stored->customizationData->wheelSmokeColor, Color(1, 0, 0, 0.35f));

    // An unchanged colour is not sent again.
    lamps[0]->color = Color(0, 0, 0, 1);
    // The lamp was set to black behind the picker's back. If the picker sent its unchanged colour
    // again, the lamp would turn back to (1, 1, 0).
    world.Frame();
    EXPECT_EQ(lamps[0]->color, Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace customization_test
