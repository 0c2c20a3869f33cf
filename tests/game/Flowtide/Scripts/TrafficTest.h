#pragma once
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "prefabs/TrafficSmallCar.h"
#include "prefabs/TrafficVan.h"
#include "traffic/TestLaneNetwork.h"
#include "traffic/TrafficLayers.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

namespace traffic_test {

/// The waypoint `index` of the lane named `lane` ("Lane_0" ...) of the scene manager.
inline FLW_Waypoint* WaypointOf(FLW_SceneManager* manager, int lane, int index) {
    for (const auto& entry : manager->allLanes) {
        if (entry && entry->laneIndex == lane && index < static_cast<int>(entry->waypoints.size()))
            return entry->waypoints[static_cast<size_t>(index)].get();
    }
    return nullptr;
}

/// A fresh world with the traffic layers named and the traffic car prefabs registered.
class TrafficTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        scenes::RegisterTrafficLayers();
        scenes::RegisterTrafficSmallCarPrefab();
        scenes::RegisterTrafficVanPrefab();
    }

    /// The test network and its scene manager, woken together as a scene load would.
    FLW_SceneManager* BuildNetwork() {
        {
            engine::BuildScope scope;
            network = scenes::BuildTestLaneNetwork();
            engine::GameObject::Create("FLW_SceneManager")->AddComponent<FLW_SceneManager>();
        }
        manager = FLW_SceneManager::Instance();
        return manager;
    }

    /// A car of `prefab` standing on `waypoint`, given it as its first target, and awake.
    FLW_CarController* PlaceCar(FLW_Waypoint* waypoint, const char* prefab = "FLW_SmallCar") {
        engine::GameObject* object = engine::Instantiate(prefab, waypoint->transform()->position(),
                                                         waypoint->transform()->rotation());
        object->SetActive(false);
        auto* car = object->GetComponent<FLW_CarController>();
        car->SetWaypoint(waypoint);
        object->SetActive(true);
        return car;
    }

    /// Frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class Fn>
    bool RunUntil(float seconds, Fn&& done) {
        const int frames = static_cast<int>(seconds / world.options().frameDelta);
        for (int i = 0; i < frames; ++i) {
            world.Frame();
            if (done()) return true;
        }
        return false;
    }

    scenes::TestLaneNetwork network;
    FLW_SceneManager* manager = nullptr;
};

}  // namespace traffic_test
