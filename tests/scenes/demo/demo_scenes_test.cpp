/*
 * Plays the demo hub as a user would, clicking buttons found by name and checking the scene each
 * one opens. One test goes to the trailer demo, uncouples the trailer and returns; the other
 * visits the AI demo and then the recorder demo. The hub's menu object outlives the scene changes,
 * so a pointer taken at the start is still read after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameScenes.h"
#include "TestWorld.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/Demo/MOTA_DemoAIO.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

using namespace engine;

namespace {

/// The game's scenes with the demo, opened at the demo hub as `busgame --scene 4` does.
class DemoScenesTest : public testing_support::WorldTest {
  protected:
    // Registration comes first, since it gives index 4 a scene to load. Two frames then pass
    // before a test touches the hub.
    void SetUp() override {
        scenes::RegisterGameScenes();
        SceneManager::LoadScene(4);
        world.RunFrames(2);
    }
    /// Clicks the button of that name as a player would.
    void Press(const std::string& name) {
        GameObject* button = GameObject::Find(name);
        // A failed ASSERT leaves only this helper; the calling test runs on with nothing clicked.
        ASSERT_NE(button, nullptr) << name;
        finger.Click(button->GetComponent<RectTransform>());
    }
    std::string ActiveScene() const { return SceneManager::GetActiveScene()->name(); }
    // Null when no scene manager is live or no vehicle is active, so callers assert on the result
    // before using it.
    MOTA_CarController* PlayerVehicle() const {
        MOTA_SceneManager* scene = MOTA_SceneManager::Live();
        return scene ? scene->activePlayerVehicle.get() : nullptr;
    }

    testing_support::UiTestDriver finger{world, 0};
};

TEST_F(DemoScenesTest, TheMenuOpensTheTrailerDemoWhereTheButtonUncouplesTheTrailer) {
    ASSERT_EQ(ActiveScene(), "MOTA_Demo_AIO");
    MOTA_DemoAIO* menu = MOTA_DemoAIO::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->content->activeInHierarchy());

    Press("Trailer towing");
    world.RunFor(2.0f);
    ASSERT_EQ(ActiveScene(), "MOTA_Demo_Transport");
    EXPECT_FALSE(menu->content->activeInHierarchy());
    EXPECT_TRUE(menu->back->activeInHierarchy());
    EXPECT_FALSE(menu->loading->activeInHierarchy());
    MOTA_CarController* bus = PlayerVehicle();
    ASSERT_NE(bus, nullptr);
    EXPECT_TRUE(bus->canControl);
    MOTA_TruckTrailer* towed = nullptr;
    // A trailer counts as towed when its carController is the player's bus; other trailers in the
    // scene are passed over.
    for (MOTA_TruckTrailer* trailer : Object::FindObjectsOfType<MOTA_TruckTrailer>())
        if (trailer->carController.get() == bus) towed = trailer;
    ASSERT_NE(towed, nullptr) << "the bus starts with a trailer on its hitch";

    Press("Detach trailer (T)");
    // Uncoupling clears the trailer's link to the bus and lowers its legs, while the trailer
    // itself stays in the scene.
    EXPECT_FALSE(towed->carController);
    EXPECT_TRUE(towed->legs->activeSelf());

    Press("Back to the demos");
    world.RunFor(1.0f);
    EXPECT_EQ(ActiveScene(), "MOTA_Demo_AIO");
    // Coming back loads the hub a second time. The counts show that no second menu or input
    // manager remains, and the last check that the first menu is the one in use.
    EXPECT_EQ(Object::FindObjectsOfType<MOTA_DemoAIO>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<MOTA_InputManager>().size(), 1u) << "keys read once";
    EXPECT_TRUE(menu->content->activeInHierarchy());
}

TEST_F(DemoScenesTest, TheAIDemoDrivesItsBusAndTheRecorderDemoGivesThePlayerARecorder) {
    Press("AI drive");
    // The time covers the scene change as well as the drive up to speed and past a first waypoint.
    world.RunFor(12.0f);
    ASSERT_EQ(ActiveScene(), "MOTA_Demo_City");
    auto* ai = Object::FindObjectOfType<MOTA_AI>();
    ASSERT_NE(ai, nullptr);
    MOTA_CarController* aiBus = ai->CarController();
    // Velocity is in metres per second and 3.6 turns it into km/h, so the bus must exceed about
    // 4.2 m/s.
    EXPECT_GT(aiBus->Rigid()->velocity().magnitude() * 3.6f, 15.0f);
    EXPECT_GT(ai->totalWaypointsPassed, 0);

    Press("Back to the demos");
    world.RunFor(1.0f);
    Press("Recorder replay");
    world.RunFor(1.0f);
    ASSERT_EQ(ActiveScene(), "MOTA_Demo_BlankMobile");
    MOTA_CarController* bus = PlayerVehicle();
    ASSERT_NE(bus, nullptr);
    MOTA_Recorder* recorder = bus->OtherAddonsManager()->Recorder();
    ASSERT_NE(recorder, nullptr);
    auto* canvas = Object::FindObjectOfType<MOTA_UIManager>();
    ASSERT_NE(canvas, nullptr);
    GameObject* recording = canvas->recording.get();
    ASSERT_NE(recording, nullptr);
    // Hidden at first, so that seeing it after the click proves the recording brought it up.
    EXPECT_FALSE(recording->activeSelf());
    Press("Record or stop (R)");
    world.Frame();
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Record);
    EXPECT_TRUE(recording->activeSelf()) << "the panel shows it records";
}

}  // namespace
