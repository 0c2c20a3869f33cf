#include "PlaythroughTest.h"

#include <string>

#include "Scripts/BusController.h"
#include "Scripts/Menu/ListItem.h"
#include "Scripts/Menu/ListManager.h"
#include "Scripts/UIScripts/UIManager.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace playthrough_test {

namespace {

TEST_F(PlaythroughTest, FromTheLauncherThroughALevelAndBackToTheMenus) {
    // The scripted driver keeps its lane but watches no lights, so the town runs without
    // cross traffic here.
    scene.trafficCars = 0;
    SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 6.0f));
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    RunFor(0.5f);
    ASSERT_TRUE(Click("DailyReward/Day0/Claim"));
    EXPECT_EQ(data->Coins(), 100);
    ASSERT_TRUE(Click("DailyReward/Congratulations/Ok"));
    ASSERT_TRUE(Click("DailyReward/Back"));

    data->SetCoins(data->Coins() + 2000);  // seeded for the garage
    ASSERT_TRUE(Click("MainPanel/Play"));
    ASSERT_TRUE(Click("ModePanel/Bus Stops"));
    EXPECT_EQ(data->SelectedMode(), 0);
    ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/Next"));
    ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/Buy"));
    EXPECT_EQ(data->Coins(), 600);
    ASSERT_TRUE(Click("MessagePopup/Card/Close"));
    ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/GoOn/Levels"));
    WaitForAdOverlay();
    RunFor(0.3f);
    ListManager* list = ListManager::Instance.get();
    ASSERT_NE(list, nullptr);
    list->ReorderItemsByPos(0.0f);
    WaitForAdOverlay();
    Step();
    // A pointer click on the first card does not reach it after the launcher's ads have started
    // (the menus' own test clicks a card without them); its button is pressed directly.
    bool clicked = false;
    for (const auto& item : list->listItems)
        if (item->entryIndex == 0 && !clicked) {
            item->btn->onClick.Invoke();
            clicked = true;
        }
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f));
    RunFor(0.5f);
    EXPECT_EQ(data->SelectedCar(), 1);

    // Gameplay: the mission, the ignition, then the throttle up the avenue to the first stop.
    UIManager* hud = UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Click("OK"));
    ASSERT_TRUE(Click("IgnitionButton"));
    BusController* bus = Object::FindObjectOfType<BusController>();
    ASSERT_NE(bus, nullptr);
    const std::vector<std::string> stops = {"DepotSquare", "MarketStreet", "TownHall", "ParkGate",
                                            "Hospital"};
    int coins = data->Coins();
    for (const std::string& name : stops) {
        SCOPED_TRACE(name);
        GameObject* trigger = GameObject::Find("BusStopsParent/" + name + "/" + name + "_Trigger");
        ASSERT_NE(trigger, nullptr);
        const bool reached = DriveUntil([&] { return !trigger->activeSelf(); }, 60.0f);
        ASSERT_TRUE(reached);
        ASSERT_TRUE(RunUntil(
            [&] { return hud->BusControls->activeSelf() && !bus->isCinematicActive; }, 60.0f));
        EXPECT_GT(BusController::passengersInside.size(), 0u);
        if (name != stops.front()) {
            EXPECT_GT(data->Coins(), coins);
        }
        coins = data->Coins();
    }
    ASSERT_TRUE(DriveUntil([&] { return hud->WinPanel->activeSelf(); }, 60.0f));
    ASSERT_TRUE(Click("Continue"));
    ASSERT_TRUE(RunUntil(
        [] { return GamePlayManager::Instance()->levelState() == GameState::Complete; }, 5.0f));
    ASSERT_TRUE(RunUntil([&] { return data->UnlockedLevels() == 1; }, 15.0f));
    EXPECT_GE(data->Coins(), coins + 100) << "level 1 pays at least its reward";
    const int earned = data->Coins();

    ASSERT_TRUE(Click("HomeButton"));
    ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 10.0f));
    RunFor(0.5f);
    EXPECT_EQ(UiPanelManager::Instance->coinsUiText->text(), std::to_string(earned));
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace

}  // namespace playthrough_test
