/*
 * Checks that LevelManager shows the level and bus whose numbers are stored in Database, hides the
 * others and puts the bus at the level's start. A test stores the numbers, calls Build to create
 * the scene, and runs a frame before looking at the result. Missing or unusable numbers lead to
 * entry zero, and the log shows how many errors were reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Database.h"
#include "Scripts/LevelManager.h"
#include "StoreWorldTest.h"
#include "engine/core/GameObject.h"

namespace {

/// Three levels (the second without a level root) and two buses, as a scene authors them,
/// over a fresh preferences store.
class LevelManagerTest : public testing_support::StoreWorldTest {
  protected:
    // Adds to roots and buses without clearing them, so a test that builds twice must empty both
    // first.
    void Build() {
        engine::BuildScope scope;
        manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Level" + std::to_string(i);
            auto* level = engine::GameObject::Create(name)->AddComponent<Level>();
            engine::GameObject* start = engine::GameObject::Create(name + "Start");
            // The level's index shows in the position: level 2 starts at x = 20. The 90 degree
            // heading differs from a new bus's rotation, so a bus that took it over would be
            // noticed.
            start->transform()->SetPositionAndRotation(
                {10.0f * i, 0.0f, 5.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            level->startPosition = start->transform();
            if (i != 1) {
                roots.push_back(engine::GameObject::Create(name + "Root"));
                level->levelObject = roots.back();
            } else {
                // The null keeps roots in step with the level numbers, so roots[2] is still the
                // root of level 2.
                roots.push_back(nullptr);
            }
            manager->allLevels.emplace_back(level);
        }
        for (const char* name : {"Bus0", "Bus1"}) {
            buses.push_back(engine::GameObject::Create(name));
            manager->allBuses.emplace_back(buses.back());
        }
    }

    LevelManager* manager = nullptr;
    std::vector<engine::GameObject*> roots;  ///< null where the level has none
    std::vector<engine::GameObject*> buses;
};

TEST_F(LevelManagerTest, ShowsOnlyTheCurrentLevelAndBusWithTheBusAtTheStart) {
    Database::SetCurrentLevelNumber(2);
    Database::SetCurrentBusNumber(1);
    Build();
    world.Frame();
    EXPECT_FALSE(roots[0]->activeSelf());
    EXPECT_TRUE(roots[2]->activeSelf());
    EXPECT_FALSE(buses[0]->activeSelf());
    EXPECT_TRUE(buses[1]->activeSelf());
    EXPECT_EQ(buses[1]->transform()->position(), engine::Vector3(20.0f, 0.0f, 5.0f));
    EXPECT_EQ(buses[1]->transform()->rotation(), engine::Quaternion::identity())
        << "the older loader leaves the heading alone";
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LevelManagerTest, WithNothingStoredLevelZeroAndBusZeroShow) {
    Build();
    world.Frame();
    EXPECT_TRUE(roots[0]->activeSelf());
    EXPECT_FALSE(roots[2]->activeSelf());
    EXPECT_TRUE(buses[0]->activeSelf());
    EXPECT_FALSE(buses[1]->activeSelf());
}

TEST_F(LevelManagerTest, StoredNumbersOutsideTheScenesArraysAreErrorLinesAndEntryZero) {
    struct Case {
        int level, bus;
        int errors;
    };
    // Level 3 is one past the last level: one error. In the second case level -1 and bus 2 are
    // both outside their arrays: two errors. In the third only bus -5 is wrong.
    for (const Case c : {Case{3, 0, 1}, Case{-1, 2, 2}, Case{0, -5, 1}}) {
        SCOPED_TRACE(std::to_string(c.level) + ", " + std::to_string(c.bus));
        Database::SetCurrentLevelNumber(c.level);
        Database::SetCurrentBusNumber(c.bus);
        Build();
        world.Frame();
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_TRUE(roots.front()->activeSelf());
        EXPECT_TRUE(buses.front()->activeSelf());
        // Each round counts its own errors and looks at its own objects. Without the clearing,
        // front() would still return those of the first round.
        log.sink().Clear();
        roots.clear();
        buses.clear();
    }
}

TEST_F(LevelManagerTest, ALevelWithoutARootIsSkippedWhenHidingAndReportedWhenChosen) {
    Database::SetCurrentLevelNumber(1);
    Build();
    world.Frame();
    // The missing root does not stop the rest: the bus is still shown and moved to level 1's start
    // at x = 10, with a single error logged.
    EXPECT_TRUE(buses[0]->activeSelf());
    EXPECT_EQ(buses[0]->transform()->position(), engine::Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
