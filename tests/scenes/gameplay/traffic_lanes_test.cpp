#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../WholeSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace gameplay_test {

namespace {

std::string PathOf(const GameObject* object) {
    std::string path = object->name;
    for (const Transform* up = object->transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name + "/" + path;
    return path;
}

// A traffic car waits before whatever its rays meet that is neither a car nor a light; in a lane
// a prop, a station's pad or a trigger on a seen layer stops the lane's traffic for good, and
// the queue behind it reaches back through the crossings.
TEST_F(WholeSceneTest, NothingTheTrafficWouldWaitBeforeForGoodStandsInItsLanes) {
    BuildScene();
    const FLW_SceneManager* traffic = FLW_SceneManager::Instance();
    ASSERT_NE(traffic, nullptr);
    ASSERT_FALSE(traffic->allWaypoints.empty());
    const int lights = LayerMask::NameToLayer("FLW_TrafficLight");
    const float heights[] = {0.3f, 0.6f, 0.9f};   ///< m: the cars' rays, bumper to bonnet
    const float sides[] = {-0.85f, 0.0f, 0.85f};  ///< m: their corners and middle
    std::set<std::string> inLanes;
    for (const auto& entry : traffic->allWaypoints) {
        const FLW_Waypoint* from = entry.get();
        const FLW_Waypoint* to = from ? from->nextWaypoint.get() : nullptr;
        if (!to) continue;
        const Vector3 a = from->transform()->position();
        const Vector3 along = to->transform()->position() - a;
        const Vector3 d = along.normalized();
        const Vector3 right{d.z, 0.0f, -d.x};
        for (float height : heights)
            for (float side : sides)
                for (const RaycastHit& hit : Physics::RaycastAll(
                         a + right * side + Vector3::up() * height, d, along.magnitude(),
                         Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide)) {
                    GameObject* object = hit.collider->gameObject();
                    if (object->layer() == lights ||
                        object->GetComponentInParent<FLW_CarController>())
                        continue;
                    inLanes.insert(PathOf(object));
                }
    }
    std::string found;
    for (const std::string& path : inLanes) found += " " + path;
    EXPECT_TRUE(inLanes.empty()) << "in a lane:" << found;
}

}  // namespace

}  // namespace gameplay_test
