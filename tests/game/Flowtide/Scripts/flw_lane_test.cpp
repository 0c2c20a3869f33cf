/*
 * Checks how a lane turns its child waypoints into a numbered route with distances, angles and
 * speeds. MakeLane builds the points and links them, and UpdateLane then collects, names and
 * measures them; nothing is derived until it is called. UpdateWaypoint repeats the measuring for a
 * single point after one of its links has changed. No frames are run, so the results come from
 * these calls alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW.h"
#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using VT = FLW_VehicleTypes::VehicleType;

class LaneTest : public testing_support::WorldTest {
  protected:
    /// A lane under `parent` with waypoints at `points`, linked in order.
    FLW_Lane* MakeLane(std::initializer_list<Vector3> points, engine::Transform* parent = nullptr) {
        auto* lane = GameObject::Create("Lane", parent)->AddComponent<FLW_Lane>();
        FLW_Waypoint* previous = nullptr;
        for (const Vector3& p : points) {
            GameObject* object = GameObject::Create("Point", lane->transform());
            object->transform()->SetPosition(p);
            auto* waypoint = object->AddComponent<FLW_Waypoint>();
            // Links go both ways, because a waypoint measures its next leg forward but takes its
            // facing from the point before it. The first point keeps a null previous link and the
            // last a null next link.
            if (previous) {
                previous->nextWaypoint = waypoint;
                waypoint->previousWaypoint = previous;
            }
            previous = waypoint;
        }
        return lane;
    }
};

TEST_F(LaneTest, ANamedAndNumberedPolylineDerivesDistancesAnglesAndSpeeds) {
    // Straight east for 10 m, then a 45° bend to the north-east, then straight on.
    const float d = 10.0f / std::sqrt(2.0f);
    // Each component of the second leg is 10 / sqrt(2) = 7.071 m, so that leg is also 10 m long
    // and the two distances can be compared with the same number.
    FLW_Lane* lane = MakeLane({{0, 0, 0}, {10, 0, 0}, {10 + d, 0, d}});
    // As authored: only a point already marked first is turned toward its next one.
    lane->transform()->GetChild(0)->gameObject()->GetComponent<FLW_Waypoint>()->firstWaypoint =
        true;
    lane->UpdateLane();

    ASSERT_EQ(lane->waypoints.size(), 3u);
    FLW_Waypoint* first = lane->waypoints[0].get();
    FLW_Waypoint* middle = lane->waypoints[1].get();
    FLW_Waypoint* last = lane->waypoints[2].get();
    // A lane without a parent is numbered 0.
    EXPECT_EQ(lane->gameObject()->name, "Lane_0");
    EXPECT_EQ(last->gameObject()->name, "Waypoint2");
    EXPECT_EQ(last->index, 2);
    EXPECT_TRUE(first->firstWaypoint);
    EXPECT_FALSE(middle->firstWaypoint || middle->lastWaypoint);
    EXPECT_TRUE(last->lastWaypoint);
    EXPECT_EQ(first->connectedLane.get(), lane);
    EXPECT_EQ(first->waypointPosition, Vector3(0, 0, 0));

    EXPECT_NEAR(first->distanceToNextWaypoint, 10.0f, 1e-4f);
    EXPECT_NEAR(first->angleToNextWaypoint, 0.0f, 1e-3f);
    // No bend ahead, so the full target speed of 80 is kept.
    EXPECT_NEAR(first->desiredSpeedForNextWaypoint, 80.0f, 1e-3f);
    // The middle point faces along the road it came in on; its next leg bends by 45°.
    EXPECT_NEAR(middle->distanceToNextWaypoint, 10.0f, 1e-4f);
    EXPECT_NEAR(middle->angleToNextWaypoint, 45.0f, 1e-2f);
    // The speed falls linearly with the bend: 80 * (1 - 45 / 180) = 60.
    EXPECT_NEAR(middle->desiredSpeedForNextWaypoint, 60.0f, 1e-2f);
    // The last point has no links onward.
    EXPECT_EQ(last->distanceToNextWaypoint, 0.0f);
    // With nothing to measure, distance and angle are zero and both desired speeds fall back to
    // the target speed, so a car is not told to stop at the end of a lane.
    EXPECT_EQ(last->angleToNextWaypoint, 0.0f);
    EXPECT_EQ(last->desiredSpeedForNextWaypoint, last->targetSpeed);
    EXPECT_EQ(last->desiredSpeedForInterConnectionWaypoint, last->targetSpeed);
}

// The connection to another lane follows the rule speed = 80 * (1 - angle / 180): 90° leaves 40,
// and a full reversal at 180° leaves 0.
TEST_F(LaneTest, TurnsAndReversalsScaleTheTargetSpeed) {
    struct Case {
        Vector3 next;
        float angle, speed;
    };
    // The waypoint faces +Z (it came from the south).
    const Case cases[] = {
        {{0, 0, 20}, 0, 80}, {{10, 0, 10}, 45, 60}, {{10, 0, 0}, 90, 40}, {{0, 0, -10}, 180, 0}};
    for (const Case& c : cases) {
        // Two points are needed, since the second one gets its facing from the leg that leads to
        // it.
        FLW_Lane* lane = MakeLane({{0, 0, -10}, {0, 0, 0}});
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition(c.next);
        lane->UpdateLane();
        FLW_Waypoint* turn = lane->waypoints[1].get();
        turn->interConnectionWaypoint = target->AddComponent<FLW_Waypoint>();
        // UpdateLane ran before the connection was set, so the waypoint has to be measured again
        // to take it in.
        turn->UpdateWaypoint();
        EXPECT_NEAR(turn->angleToInterConnectionWaypoint, c.angle, 1e-2f);
        EXPECT_NEAR(turn->desiredSpeedForInterConnectionWaypoint, c.speed, 1e-2f);
        EXPECT_NEAR(turn->distanceToInterConnectionWaypoint, Vector3::Distance(c.next, {0, 0, 0}),
                    1e-4f);
    }
}

// The lane number is zero-based and comes from the lane's place under the shared parent, so the
// fifth lane gets 4. Its lone waypoint would qualify as both first and last, and first wins.
TEST_F(LaneTest, ASingleWaypointIsFirstAndTheFifthLaneIsLane4) {
    GameObject* lanes = GameObject::Create("FLW_Lanes");
    FLW_Lane* fifth = nullptr;
    for (int i = 0; i < 5; ++i)
        fifth = MakeLane({{0, 0, static_cast<float>(i)}}, lanes->transform());
    fifth->UpdateLane();
    EXPECT_EQ(fifth->gameObject()->name, "Lane_4");
    EXPECT_EQ(fifth->laneIndex, 4);
    EXPECT_TRUE(fifth->waypoints[0]->firstWaypoint);
    EXPECT_FALSE(fifth->waypoints[0]->lastWaypoint);
}

TEST_F(LaneTest, InactiveWaypointsAreLeftOutAndMiddleGizmosHidden) {
    FLW_Lane* lane = MakeLane({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    lane->hideMiddleWaypointsGizmos = true;
    // With the fourth point off, the third becomes the end of the lane. It therefore keeps its
    // gizmos, which it would lose as a middle point if the inactive one still counted.
    lane->transform()->GetChild(3)->gameObject()->SetActive(false);
    lane->UpdateLane();
    ASSERT_EQ(lane->waypoints.size(), 3u);
    EXPECT_FALSE(lane->waypoints[0]->ignoreGizmos);
    EXPECT_TRUE(lane->waypoints[1]->ignoreGizmos);
    EXPECT_FALSE(lane->waypoints[2]->ignoreGizmos);
}

TEST_F(LaneTest, EqualVehicleTypeReadsTheLanesFlag) {
    FLW_Lane* lane = MakeLane({{0, 0, 0}});
    lane->supportedBus = false;
    EXPECT_FALSE(FLW::EqualVehicleType(VT::Bus, lane));
    EXPECT_TRUE(FLW::EqualVehicleType(VT::Van, lane));
    // A value outside the enum and a null lane both answer false, so callers need not check for
    // either beforehand.
    EXPECT_FALSE(FLW::EqualVehicleType(static_cast<VT>(9), lane));
    EXPECT_FALSE(FLW::EqualVehicleType(VT::Van, nullptr));
}

}  // namespace
