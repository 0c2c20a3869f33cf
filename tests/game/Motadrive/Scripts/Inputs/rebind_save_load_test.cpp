/*
 * Checks that key rebinds are stored in the preferences and restored over the shared input
 * actions, both by direct calls and through the scene manager's life cycle. Each test works on the
 * throttle's first binding and compares the path in effect before and after a save or load. The
 * preferences are opened on a private folder during set-up and have to be closed before that
 * folder is deleted.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../ControlsTestSupport.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/input/InputAction.h"

#include "Motadrive/Scripts/Inputs/MOTA_RebindSaveLoad.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"

using namespace engine;
using controls_test::ControlsTest;

namespace {

class RebindSaveLoadTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The process id and the test name together keep parallel runs from sharing a folder.
        dir = std::filesystem::temp_directory_path() /
              ("busgame-rebinds-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same name may have left, so a test starts with
        // nothing stored.
        std::filesystem::remove_all(dir);
        Preferences::Open(dir.string());
        actions = MOTA_InputActions::Instance()->inputActions.get();
        ASSERT_NE(actions, nullptr);
        throttle = actions->FindAction("Vehicle/Throttle");
        ASSERT_NE(throttle, nullptr);
    }
    void TearDown() override {
        Preferences::Close();
        std::filesystem::remove_all(dir);
        ControlsTest::TearDown();
    }
    /// The path the throttle's first (keyboard) binding uses now.
    std::string ThrottleKey() const { return throttle->bindings()[0].effectivePath(); }

    std::filesystem::path dir;
    InputActionAsset* actions = nullptr;
    InputAction* throttle = nullptr;
};

TEST_F(RebindSaveLoadTest, NothingStoredLeavesTheOverridesAsTheyAre) {
    throttle->ApplyBindingOverride(0, "<Keyboard>/j");
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(ThrottleKey(), "<Keyboard>/j");
    Preferences::SetString("rebinds", "");
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(ThrottleKey(), "<Keyboard>/j");
}

TEST_F(RebindSaveLoadTest, LoadingReplacesTheOverridesMadeSinceTheLastSave) {
    throttle->ApplyBindingOverride(0, "<Keyboard>/j");
    MOTA_RebindSaveLoad::Save();
    throttle->ApplyBindingOverride(0, "<Keyboard>/u");
    actions->FindAction("Vehicle/Brake")->ApplyBindingOverride(0, "<Keyboard>/m");
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(ThrottleKey(), "<Keyboard>/j");
    // The brake override was made after the save, so loading drops it and the binding falls back
    // to its default key.
    EXPECT_EQ(actions->FindAction("Vehicle/Brake")->bindings()[0].effectivePath(), "<Keyboard>/s");
}

TEST_F(RebindSaveLoadTest, TheSceneManagerLoadsWhenItWakesAndSavesWhenDisabled) {
    throttle->ApplyBindingOverride(0, "<Keyboard>/j");
    MOTA_RebindSaveLoad::Save();
    // Clears the live override, so the j seen next can only come from the stored data.
    throttle->RemoveAllBindingOverrides();

    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    EXPECT_EQ(ThrottleKey(), "<Keyboard>/j");
    throttle->ApplyBindingOverride(0, "<Keyboard>/u");
    // Disabling is what writes u over the stored j; the removal and load that follow prove it
    // reached the preferences.
    scene->SetEnabled(false);
    throttle->RemoveAllBindingOverrides();
    MOTA_RebindSaveLoad::Load();
    EXPECT_EQ(ThrottleKey(), "<Keyboard>/u");
}

TEST_F(RebindSaveLoadTest, ARebindDrivesTheRecordAtOnce) {
    MOTA_InputManager* manager = MOTA_InputManager::Instance();
    world.Frame();
    throttle->ApplyBindingOverride(0, "<Keyboard>/j");
    input.KeyDown(KeyCode::W);
    world.Frame();
    // The manager was already running when the override was applied, yet W stops working without a
    // new manager or a fresh binding step.
    EXPECT_FLOAT_EQ(manager->GetInputs()->throttleInput, 0.0f);
    input.KeyDown(KeyCode::J);
    world.Frame();
    EXPECT_FLOAT_EQ(manager->GetInputs()->throttleInput, 1.0f);
}

}  // namespace
