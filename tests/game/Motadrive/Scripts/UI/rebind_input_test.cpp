/*
 * Drives the rebind widgets as a player would: start a rebind, tap a key, then compare the
 * action's effective path with the text the widget shows. The save and load test sends overrides
 * through a preference store in a temporary directory, closing and reopening it to stand for a new
 * run. Other tests cover cancelling, leaving the panel midway, composite bindings, resetting,
 * unreadable stored text and an unknown binding id. A rebind disables its action while it waits,
 * so several tests also check that the action is enabled again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ControlsTestSupport.h"
#include "ScopedTempDir.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Inputs/MOTA_RebindSaveLoad.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInputReset.h"

using namespace engine;
using controls_test::ControlsTest;

namespace {

/// Rebind widgets over the shipped actions, with a store of their own.
class RebindInputTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The store opens in the fixture's own temporary directory, so saved overrides cannot pass
        // from one test to another.
        Preferences::Open(dir.path().string());
        actions = MOTA_InputActions::Instance()->inputActions.get();
        throttle = actions->FindAction("Vehicle/Throttle");
        steering = actions->FindAction("Vehicle/Steering");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null action.
        ASSERT_NE(throttle, nullptr);
        ASSERT_NE(steering, nullptr);
    }
    void TearDown() override {
        // The store closes while its directory still exists: dir is a member, and it is destroyed
        // after TearDown has finished.
        Preferences::Close();
        ControlsTest::TearDown();
    }

    /// A widget showing binding `index` of `action`, with its label, text and overlay.
    MOTA_UI_RebindInput* Widget(InputAction* action, int index) {
        GameObject* row = GameObject::Create("Row");
        auto* widget = row->AddComponent<MOTA_UI_RebindInput>();
        widget->m_ActionLabel = GameObject::Create("Label", row->transform())->AddComponent<Text>();
        widget->m_BindingText = GameObject::Create("Text", row->transform())->AddComponent<Text>();
        GameObject* overlay = GameObject::Create("Overlay", row->transform());
        // The prompt text lives on the overlay object itself, so showing or hiding the overlay
        // does the same to the text.
        widget->m_RebindText = overlay->AddComponent<Text>();
        overlay->SetActive(false);
        widget->m_RebindOverlay = overlay;
        widget->SetActionReference(action);
        // The widget keeps the binding's id as a string, not its index. The action is set first
        // because the id is looked up among that action's bindings.
        widget->SetBindingId(action->bindings()[index].id.ToString());
        return widget;
    }

    std::string Shown(MOTA_UI_RebindInput* widget) { return widget->m_BindingText->text(); }

    testing_support::ScopedTempDir dir{"busgame-rebind"};
    InputActionAsset* actions = nullptr;
    InputAction* throttle = nullptr;
    InputAction* steering = nullptr;
};

TEST_F(RebindInputTest, RebindSaveRestartLoadShowsTheNewKey) {
    MOTA_UI_RebindInput* widget = Widget(throttle, 0);
    EXPECT_EQ(widget->m_ActionLabel->text(), "Throttle");
    const std::string before = Shown(widget);
    EXPECT_FALSE(before.empty());

    // The action is enabled beforehand so the test can see both halves: the rebind switches it off
    // while waiting, and the tapped key switches it back on.
    throttle->Enable();
    widget->StartInteractiveRebind();
    EXPECT_FALSE(throttle->enabled());
    EXPECT_TRUE(widget->m_RebindOverlay->activeSelf());
    EXPECT_EQ(widget->m_RebindText->text(), "Waiting for Axis input...");
    Tap(KeyCode::K);
    EXPECT_EQ(throttle->bindings()[0].effectivePath(), "<Keyboard>/k");
    EXPECT_TRUE(throttle->enabled());
    EXPECT_FALSE(widget->m_RebindOverlay->activeSelf());
    const std::string rebound = Shown(widget);
    EXPECT_NE(rebound, before);
    MOTA_RebindSaveLoad::Save();

    // A new run: the asset starts from its authored bindings, then loads the stored text.
    throttle->RemoveAllBindingOverrides();
    // Overrides are removed and the store is reopened on the same directory, so the K binding can
    // return only from what Save wrote.
    Preferences::Close();
    Preferences::Open(dir.path().string());
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(throttle->bindings()[0].effectivePath(), "<Keyboard>/k");
    EXPECT_EQ(throttle->GetBindingDisplayString(0).text, rebound);
}

TEST_F(RebindInputTest, EscapeCancelsAndLeavesTheBindingAsItWas) {
    MOTA_UI_RebindInput* widget = Widget(throttle, 0);
    throttle->Enable();
    widget->StartInteractiveRebind();
    Tap(KeyCode::Escape);
    // The authored key for this binding is W, so the path shows that Escape was taken as a cancel
    // and not captured as the new key.
    EXPECT_EQ(throttle->bindings()[0].effectivePath(), "<Keyboard>/w");
    EXPECT_TRUE(throttle->enabled());
    EXPECT_EQ(widget->ongoingRebind(), nullptr);
}

TEST_F(RebindInputTest, LeavingThePanelMidRebindGivesTheActionBack) {
    MOTA_UI_RebindInput* widget = Widget(throttle, 0);
    throttle->Enable();
    widget->StartInteractiveRebind();
    ASSERT_FALSE(throttle->enabled());
    // Hiding the row must end the rebind at once. No frame runs before the action and overlay are
    // checked.
    widget->gameObject()->SetActive(false);
    EXPECT_TRUE(throttle->enabled());
    EXPECT_FALSE(widget->m_RebindOverlay->activeSelf());
    // A key tapped after the panel has gone must not be captured, which would happen if the
    // abandoned rebind were still listening.
    Tap(KeyCode::K);
    EXPECT_EQ(throttle->bindings()[0].effectivePath(), "<Keyboard>/w");
}

TEST_F(RebindInputTest, CompositeRebindsPartByPartAndResetClearsThePartsOnly) {
    // Binding 0 is the composite's head, binding 1 its negative part and binding 2 its positive
    // part. One start walks through the parts in turn, so J lands on index 1 and L on index 2.
    MOTA_UI_RebindInput* widget = Widget(steering, 0);  // the "Keys" composite
    widget->StartInteractiveRebind();
    EXPECT_EQ(widget->m_RebindText->text(), "Binding 'negative'. Waiting for Axis input...");
    Tap(KeyCode::J);
    EXPECT_EQ(widget->m_RebindText->text(), "Binding 'positive'. Waiting for Axis input...");
    Tap(KeyCode::L);
    EXPECT_EQ(steering->bindings()[1].effectivePath(), "<Keyboard>/j");
    EXPECT_EQ(steering->bindings()[2].effectivePath(), "<Keyboard>/l");

    steering->ApplyBindingOverride(0, "2DVector");  // an override on the head itself stays
    widget->ResetToDefault();
    EXPECT_EQ(steering->bindings()[1].effectivePath(), "<Keyboard>/a");
    EXPECT_EQ(steering->bindings()[2].effectivePath(), "<Keyboard>/d");
    EXPECT_TRUE(steering->bindings()[0].hasOverrides());
}

TEST_F(RebindInputTest, ResetAllPutsEveryListedBindingBack) {
    MOTA_UI_RebindInput* first = Widget(throttle, 0);
    MOTA_UI_RebindInput* second = Widget(throttle, 1);
    throttle->ApplyBindingOverride(0, "<Keyboard>/k");
    throttle->ApplyBindingOverride(1, "<Keyboard>/j");
    auto* reset = GameObject::Create("Reset")->AddComponent<MOTA_UI_RebindInputReset>();
    // The empty reference sits between two widgets, so the reset must step over it and still reach
    // the second one.
    reset->rebindInputs = {first, Ref<MOTA_UI_RebindInput>(), second};
    reset->OnClick();
    EXPECT_FALSE(throttle->bindings()[0].hasOverrides());
    EXPECT_FALSE(throttle->bindings()[1].hasOverrides());
    EXPECT_EQ(Shown(first), throttle->GetBindingDisplayString(0).text);
}

TEST_F(RebindInputTest, ACorruptStoredTextKeepsThePresentOverrides) {
    throttle->ApplyBindingOverride(0, "<Keyboard>/k");
    // The text breaks off as JSON, so Load cannot apply it. The K override from before must
    // survive, which means that nothing is cleared ahead of a successful parse.
    Preferences::SetString("rebinds", "{not json");
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(throttle->bindings()[0].effectivePath(), "<Keyboard>/k");
}

TEST_F(RebindInputTest, AnUnknownBindingIdShowsNothingWithTheErrorLine) {
    MOTA_UI_RebindInput* widget = Widget(throttle, 0);
    widget->SetBindingId("00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(Shown(widget), "");
    EXPECT_TRUE(log.Contains(
        "Cannot find binding with ID '00000000-0000-0000-0000-000000000001' on 'Throttle'"));
    // With no binding resolved there is nothing to rebind, so the start must leave no operation
    // behind.
    widget->StartInteractiveRebind();
    EXPECT_EQ(widget->ongoingRebind(), nullptr);
}

}  // namespace
