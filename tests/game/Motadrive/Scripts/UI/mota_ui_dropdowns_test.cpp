/*
 * Tests the settings dropdowns in both directions: what entry each one shows for the current
 * state, and what its handler changes when an entry is picked. Every test sets the state first,
 * then builds the dropdown inactive and shows it, since the widget picks its entry on activation.
 * Showing a state must not raise a change notification, or it would act like a pick by the player.
 * Indices without a matching setting must leave the setting as it was.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Dropdown.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetAudio.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetBehaviorType.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetGearbox.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetMobileController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SetQuality.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// Dropdowns with enough entries for every setting; each widget is added to its own.
class DropdownTest : public VehicleTest {
  protected:
    // Hands the new dropdown back through the reference parameter and returns the widget on the
    // same object. The object is left inactive, so the widget does not read the state before
    // Show().
    template <class Widget>
    Widget* On(Dropdown*& dropdown, int entries = 8) {
        GameObject* object = GameObject::Create("Dropdown");
        object->SetActive(false);
        dropdown = object->AddComponent<Dropdown>();
        for (int i = 0; i < entries; ++i) dropdown->AddOptions({"Entry"});
        auto* widget = object->AddComponent<Widget>();
        return widget;
    }
    /// Shows the dropdown and counts change notifications from then on.
    void Show(Dropdown* dropdown) {
        // The listener is added before activation, so a notification raised by the widget's own
        // first update is counted too.
        dropdown->onValueChanged.AddListener([this](int) { ++notified; });
        dropdown->gameObject()->SetActive(true);
    }
    int notified = 0;
};

TEST_F(DropdownTest, AudioShowsThePauseAndPicksPauseOrResume) {
    // The pause belongs to the engine and outlives the test, so it is remembered here and put back
    // at the end.
    const bool saved = AudioListener::pause();
    Dropdown* dropdown = nullptr;
    auto* widget = On<MOTA_UI_SetAudio>(dropdown);
    AudioListener::SetPause(true);
    Show(dropdown);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(notified, 0);
    // Changes the entry silently, so the handler called next is what resumes the audio. Entry 0
    // means resume and entry 1 pause.
    dropdown->SetValueWithoutNotify(0);
    widget->SetAudio(dropdown);
    EXPECT_FALSE(AudioListener::pause());
    dropdown->SetValueWithoutNotify(1);
    widget->SetAudio(dropdown);
    EXPECT_TRUE(AudioListener::pause());
    AudioListener::SetPause(saved);
}

TEST_F(DropdownTest, BehaviorShowsTheOverrideAndRefusesAnIndexOutsideThePresets) {
    // Preset 1 is used below, so there must be at least two.
    ASSERT_GE(settings->behaviorTypes.size(), 2u);
    // With the override off the dropdown must show entry 0, although preset 1 is still remembered
    // as the selected one.
    settings->overrideBehavior = false;
    settings->behaviorSelectedIndex = 1;
    Dropdown* dropdown = nullptr;
    auto* widget = On<MOTA_UI_SetBehaviorType>(dropdown);
    Show(dropdown);
    EXPECT_EQ(dropdown->value(), 0);

    widget->SetBehaviorType(1);
    // Picking a preset also has to turn the override on, as it was off until now.
    EXPECT_TRUE(settings->overrideBehavior);
    EXPECT_EQ(settings->behaviorSelectedIndex, 1);

    // The number of presets is the first index past the end. It and -1 are both refused, so the
    // selection stays at 1.
    const int outside = static_cast<int>(settings->behaviorTypes.size());
    widget->SetBehaviorType(outside);
    widget->SetBehaviorType(-1);
    EXPECT_EQ(settings->behaviorSelectedIndex, 1);
    EXPECT_TRUE(log.Contains("MOTA_UI_SetBehaviorType: no behaviour preset -1 (there are " +
                             std::to_string(outside) + ")"));
}

TEST_F(DropdownTest, GearboxEntriesRunAutomaticDnrpManual) {
    MOTA_CarController* vehicle = MakeVehicle();
    auto* gearbox = AddPart<MOTA_Gearbox>(vehicle->transform(), "Gearbox");
    gearbox->transmissionType = MOTA_TransmissionType::Manual;
    // The gearbox is in place and the vehicle is active before the dropdown is shown, so it can
    // open at entry 2 for Manual.
    MOTA_SceneManager::Instance()->activePlayerVehicle = vehicle;
    Dropdown* dropdown = nullptr;
    auto* widget = On<MOTA_UI_SetGearbox>(dropdown);
    Show(dropdown);
    EXPECT_EQ(dropdown->value(), 2);
    widget->GetGearbox(0);
    EXPECT_EQ(gearbox->transmissionType, MOTA_TransmissionType::Automatic);
    widget->GetGearbox(1);
    EXPECT_EQ(gearbox->transmissionType, MOTA_TransmissionType::Automatic_DNRP);
    // There is no entry 7 among the three gearbox types, so the type picked just before stays.
    widget->GetGearbox(7);
    EXPECT_EQ(gearbox->transmissionType, MOTA_TransmissionType::Automatic_DNRP);

    // Another vehicle taken over: the dropdown shows its gearbox.
    MOTA_CarController* other = MakeVehicle("Other");
    AddPart<MOTA_Gearbox>(other->transform(), "Gearbox")->transmissionType =
        MOTA_TransmissionType::Manual;
    MOTA_SceneManager::Instance()->activePlayerVehicle = other;
    // The new vehicle is made active before the event goes out, so whoever handles the event
    // already finds it in the scene manager.
    MOTA_Events::Event_OnVehicleChangedToVehicle(other);
    EXPECT_EQ(dropdown->value(), 2);
    // Covers the whole test: neither the first showing nor the change of vehicle may count as a
    // pick.
    EXPECT_EQ(notified, 0);
}

TEST_F(DropdownTest, MobileControllerTakesEntriesZeroToThreeOnly) {
    // The setting's enum value is the entry number: SteeringWheel opens at 2 and Joystick is
    // picked with 3. Entry 4 lies past the last one and leaves Joystick in place.
    settings->mobileController = MOTA_Settings::MobileController::SteeringWheel;
    Dropdown* dropdown = nullptr;
    auto* widget = On<MOTA_UI_SetMobileController>(dropdown);
    Show(dropdown);
    EXPECT_EQ(dropdown->value(), 2);
    widget->SetMobileController(3);
    EXPECT_EQ(settings->mobileController, MOTA_Settings::MobileController::Joystick);
    widget->SetMobileController(4);
    EXPECT_EQ(settings->mobileController, MOTA_Settings::MobileController::Joystick);
}

TEST_F(DropdownTest, QualityShowsAndSetsTheEnginesLevel) {
    // The quality level is engine-wide, so it is saved here and restored on the last line for the
    // tests that follow.
    const int saved = QualitySettings::GetQualityLevel();
    ASSERT_GE(QualitySettings::names().size(), 2u);
    Dropdown* dropdown = nullptr;
    auto* widget = On<MOTA_UI_SetQuality>(dropdown);
    Show(dropdown);
    EXPECT_EQ(dropdown->value(), saved);
    // Picks a level that differs from the current one, 1 if that is 0 and otherwise 0, so the
    // check cannot pass without a change. This is why two levels are required above.
    const int other = saved == 0 ? 1 : 0;
    dropdown->SetValueWithoutNotify(other);
    widget->SetQualityLevel(dropdown);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), other);
    QualitySettings::SetQualityLevel(saved);
}

}  // namespace
