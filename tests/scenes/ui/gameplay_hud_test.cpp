/*
 * Runs the whole gameplay scene and checks its heads-up display through pointer clicks and through
 * the on-screen rectangles of the map. The tests call `Load` first, since it builds the scene,
 * fetches the level flow and dismisses the mission message. They then check that pausing stops and
 * restarts the clock, that the buttons vanish during the stop shot and return afterwards, and that
 * the minimap keeps the streets and a stop marker in view as the bus is moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WholeSceneTest.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/TownMap.h"

#include "_Template/Scripts/GamePlayManager.h"

using namespace engine;

namespace {

/// The whole gameplay scene on a 1280 × 720 screen, without traffic, the mission dismissed.
class GameplayHudTest : public gameplay_test::WholeSceneTest {
  protected:
    // `flow` is null until this has run, and `LevelButton` reads it, so no button can be looked up
    // earlier.
    void Load() {
        BuildScene();
        flow = scene.levels.flow;
        pointer.Click(route.hud.missionOk->rectTransform());
    }
    /// A button of the level's heads-up panel, shown or not.
    Button* LevelButton(const std::string& name) const {
        // Passing true includes inactive children, so a hidden button is still found; the first
        // match by name is returned.
        for (Button* button :
             flow->gamePanels[GamePlayManager::kHudPanel]->GetComponentsInChildren<Button>(true))
            if (button->gameObject()->name == name) return button;
        return nullptr;
    }
    /// The buttons on screen that pause the game, by their names.
    static std::vector<Button*> PauseButtons() {
        std::vector<Button*> found;
        for (Button* button : Object::FindObjectsOfType<Button>())
            if (button->gameObject()->activeInHierarchy() &&
                button->gameObject()->name.find("Pause") != std::string::npos)
                found.push_back(button);
        return found;
    }
    /// Places the bus at `z` m up the avenue, in the left lane (clear of the stops), and runs
    /// a frame so the map follows it.
    void PutBusAt(float z) {
        bus->transform()->SetPosition({-4.5f, 0.6f, z});
        world.Frame();
    }

    GamePlayManager* flow = nullptr;
    testing_support::UiTestDriver pointer{world};
};

TEST_F(GameplayHudTest, OnePauseStopsTheClockAndResumeStartsItAgain) {
    Load();
    const std::vector<Button*> pauses = PauseButtons();
    ASSERT_EQ(pauses.size(), 1u);
    // Exactly one active pause button may exist, and it must be the one the other tests click.
    ASSERT_EQ(pauses.front(), route.hud.pause);

    pointer.Click(route.hud.pause->rectTransform());
    world.RunFrames(3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(hud->PausePanel->activeInHierarchy());
    pointer.Click(route.hud.resume->rectTransform());
    world.Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Opening was checked with `activeInHierarchy`, which needs the parents shown too. Closing is
    // checked on the panel's own flag, so a hidden parent cannot make it pass.
    EXPECT_FALSE(hud->PausePanel->activeSelf());
    EXPECT_EQ(flow->levelState(), GameState::Playing);
}

TEST_F(GameplayHudTest, TheStopShotTakesAwayResetGiveUpAndPauseUntilTheBusDrivesOn) {
    Load();
    Button* reset = LevelButton("ResetButton");
    Button* giveUp = LevelButton("Give UpButton");
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(giveUp, nullptr);
    // The pointers are gathered while the buttons are showing, and the same objects are checked
    // before, during and after the shot.
    const std::vector<Button*> held = {reset, giveUp, route.hud.pause};
    for (const Button* button : held) EXPECT_TRUE(button->gameObject()->activeInHierarchy());

    ArriveAt(GameObject::Find("BusStopsParent/DepotSquare/DepotSquare_Trigger"));
    // Limits the wait to 30 seconds of game time, so a shot that never starts fails at the
    // assertion below instead of looping forever.
    const float end = Time::time() + 30.0f;
    while (!bus->isCinematicActive && Time::time() < end) Step();
    ASSERT_TRUE(bus->isCinematicActive);
    for (const Button* button : held)
        EXPECT_FALSE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name;
    // Where the buttons stood, a press does nothing to the bus or the level.
    const Vector3 atStop = bus->transform()->position();
    pointer.Click(reset->rectTransform());
    pointer.Click(giveUp->rectTransform());
    Step();
    // Exact equality is intended: a reset that got through would move the bus, and a give-up would
    // change the level state checked next.
    EXPECT_EQ(bus->transform()->position(), atStop);
    EXPECT_EQ(flow->levelState(), GameState::Playing);

    ASSERT_TRUE(RunUntilControlsBack());
    for (const Button* button : held)
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name;
    // The same click that did nothing during the shot now fails the level, which shows that the
    // button works and was really held back before.
    pointer.Click(giveUp->rectTransform());
    EXPECT_EQ(flow->levelState(), GameState::Fail);
}

TEST_F(GameplayHudTest, TheMinimapShowsTheStreetsAroundTheBusBeneathItsMarkers) {
    Load();
    const Minimap* map = route.hud.minimap;
    const Transform* roads = route.hud.minimapRoads->transform();
    const std::vector<scenes::town::Street> streets = scenes::town::Streets();
    // Road images and streets are paired by index in the loop below, so their counts must match
    // before any child is looked up.
    ASSERT_EQ(roads->childCount(), static_cast<int>(streets.size()));
    EXPECT_EQ(roads->GetSiblingIndex(), 0) << "drawn first, beneath the stops and the end";

    const Rect frame = map->GetComponent<RectTransform>()->worldRect();
    struct Case {
        float z;        ///< m up the avenue
        int crossings;  ///< cross streets at least partly on the map
    };
    // The counts are lower bounds. At 340 m, for example, at least three cross streets must touch
    // the map frame.
    for (const Case& c : {Case{0.0f, 2}, Case{340.0f, 3}, Case{560.0f, 3}}) {
        SCOPED_TRACE(c.z);
        PutBusAt(c.z);
        int crossings = 0;
        for (int i = 0; i < roads->childCount(); ++i) {
            const Rect road = roads->GetChild(i)->GetComponent<RectTransform>()->worldRect();
            const scenes::town::Street& street = streets[static_cast<size_t>(i)];
            if (street.name == std::string("Avenue")) {
                EXPECT_TRUE(road.Contains(frame.center())) << "the bus drives on the avenue";
            }
            // Streets running along z are parallel to the avenue and are not crossings. `Overlaps`
            // accepts a street that is only partly inside the frame.
            if (!street.alongZ && road.Overlaps(frame)) ++crossings;
        }
        EXPECT_GE(crossings, c.crossings);
    }
    // From the depot the first stop ahead is on the map.
    PutBusAt(0.0f);
    int markersOnMap = 0;
    const Transform* content = map->mapContent->transform();
    // The roads layer shares this parent with the markers, so it is skipped. A marker counts only
    // when its centre lies inside the frame, not when just an edge shows.
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i) != roads &&
            frame.Contains(
                content->GetChild(i)->GetComponent<RectTransform>()->worldRect().center()))
            ++markersOnMap;
    EXPECT_GE(markersOnMap, 1);
}

}  // namespace
