/*
 * Checks the trigger-driven world objects: two kinds of gate, a speed limiter, a spike strip and a
 * prop. The tests call the trigger handlers directly with the vehicle's solid collider, its sensor
 * or a stranger's collider, then read the effect from the vehicle's transform, body, wheels and
 * damage part. No physics contact is needed, which also means that a handler runs even when its
 * component is disabled. Objects that lack something they need must switch themselves off and
 * ignore such calls.
 */
#include <gtest/gtest.h>

#include "../TriggerTestSupport.h"

#include "Motadrive/Scripts/Others/MOTA_Prop.h"
#include "Motadrive/Scripts/Others/MOTA_SpeedLimiter.h"
#include "Motadrive/Scripts/Others/MOTA_SpikeStrip.h"
#include "Motadrive/Scripts/Others/MOTA_Teleporter.h"
#include "Motadrive/Scripts/Others/MOTA_TransportOnTrigger.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::TriggerTest;

namespace {

class WorldTriggersTest : public TriggerTest {
  protected:
    Transform* Point(const Vector3& position, float yaw) {
        Transform* point = GameObject::Create("Point")->transform();
        point->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
        return point;
    }
};

TEST_F(WorldTriggersTest, GatesSendTheVehicleOnceAndIgnoreItsSensors) {
    Transform* far = Point({0.0f, 1.0f, 100.0f}, 90.0f);
    auto* teleporter = GameObject::Create("Gate")->AddComponent<MOTA_Teleporter>();
    teleporter->spawnPoint = far;
    world.Frame();
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    // The sensor belongs to the vehicle too, but a gate reacts to the solid collider only;
    // otherwise one passage could send the vehicle more than once.
    teleporter->OnTriggerEnter(sensor);
    EXPECT_EQ(hub->transform()->position(), Vector3::zero());
    teleporter->OnTriggerEnter(solid);
    EXPECT_EQ(hub->transform()->position(), far->position());
    EXPECT_EQ(hub->transform()->rotation(), far->rotation());
    EXPECT_EQ(body->velocity(), Vector3::zero());

    Transform* near = Point({5.0f, 1.0f, 0.0f}, 45.0f);
    auto* transport = GameObject::Create("Gate")->AddComponent<MOTA_TransportOnTrigger>();
    transport->transportToHere = near;
    transport->resetVelocity = false;
    transport->resetRotation = false;
    // Taken after the first gate turned the vehicle to 90 degrees. The second target faces 45, so
    // a rotation that was wrongly applied would show.
    const Quaternion kept = hub->transform()->rotation();
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    transport->OnTriggerEnter(sensor);
    transport->OnTriggerEnter(stranger);
    EXPECT_EQ(hub->transform()->position(), far->position());
    transport->OnTriggerEnter(solid);
    EXPECT_EQ(hub->transform()->position(), near->position());
    EXPECT_EQ(hub->transform()->rotation(), kept);
    EXPECT_EQ(body->velocity(), Vector3(0.0f, 0.0f, 5.0f));
}

TEST_F(WorldTriggersTest, AGateWithoutTargetIsAnErrorAndSendsNobody) {
    auto* gate = GameObject::Create("Gate")->AddComponent<MOTA_Teleporter>();
    EXPECT_FALSE(gate->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_Teleporter on Gate has no spawn point; it sends nobody."));
    // A disabled component's handler can still be called, so it has to cope with the missing
    // target itself and leave the vehicle at the origin.
    gate->OnTriggerEnter(solid);
    EXPECT_EQ(hub->transform()->position(), Vector3::zero());
}

TEST_F(WorldTriggersTest, TheLimiterBrakesBySpeedEitherWayAndGivesEachVehicleItsOwnDrag) {
    auto* limiter = GameObject::Create("Zone")->AddComponent<MOTA_SpeedLimiter>();
    // The two vehicles start with different drags, 0.05 and 0.3, so one saved value shared between
    // them would show up on exit.
    body->SetDrag(0.05f);
    MOTA_CarController* other = MakeVehicle("Other");
    other->GetComponent<Rigidbody>()->SetDrag(0.3f);
    auto* otherBox = other->gameObject()->AddComponent<BoxCollider>();

    hub->speed = 100.0f;
    // In these samples the drag is a fiftieth of the speed without its sign: 100 gives 2, -50
    // gives 1 and 0 gives 0. Unlike the gates, the limiter also acts on the sensor.
    limiter->OnTriggerStay(solid);
    EXPECT_FLOAT_EQ(body->drag(), 2.0f);
    EXPECT_FLOAT_EQ(limiter->defaultDrag, 0.05f);
    hub->speed = -50.0f;  // backing through
    limiter->OnTriggerStay(sensor);
    EXPECT_FLOAT_EQ(body->drag(), 1.0f);
    other->speed = 0.0f;
    limiter->OnTriggerStay(otherBox);
    EXPECT_FLOAT_EQ(other->GetComponent<Rigidbody>()->drag(), 0.0f);

    limiter->OnTriggerExit(otherBox);
    EXPECT_FLOAT_EQ(other->GetComponent<Rigidbody>()->drag(), 0.3f);
    // The first exit restores the saved drag and forgets the vehicle; the sensor's later exit must
    // not change it again.
    limiter->OnTriggerExit(solid);
    EXPECT_FLOAT_EQ(body->drag(), 0.05f);
    limiter->OnTriggerExit(sensor);  // already out: left as it is
    EXPECT_FLOAT_EQ(body->drag(), 0.05f);
}

TEST_F(WorldTriggersTest, TheSpikeStripDeflatesOnlyTheWheelsOverItAndReshowsTheDamage) {
    auto* manager = AddPart<MOTA_Axles>(hub->transform(), "Axles");
    MOTA_Axle* front = AddAxle(manager, 1.5f, "Front");
    MOTA_Axle* rear = AddAxle(manager, -1.5f, "Rear");
    GameObject* stripObject = GameObject::Create("Strip");
    stripObject->transform()->SetPosition({0.0f, 0.0f, 1.5f});
    // The strip covers z from 1.2 to 1.8, so the front axle at 1.5 lies over it and the rear one
    // at -1.5 is far outside. The box is added before the strip component, which turns it into a
    // trigger; nothing in the test sets that flag.
    stripObject->AddComponent<BoxCollider>()->SetSize({3.0f, 1.0f, 0.6f});
    auto* strip = stripObject->AddComponent<MOTA_SpikeStrip>();
    EXPECT_TRUE(strip->col->isTrigger());
    world.Frame();
    // Empties the hub's wheel list before the contact; the strip must still find the front wheels.
    hub->SetAllWheelColliders({});
    strip->OnTriggerStay(solid);
    EXPECT_TRUE(front->leftWheelCollider->deflated);
    EXPECT_TRUE(front->rightWheelCollider->deflated);
    EXPECT_FALSE(rear->leftWheelCollider->deflated);
    EXPECT_FALSE(rear->rightWheelCollider->deflated);
    // Deflating reopens the damage pass: deforming is under way, and both finished flags are
    // cleared so the new state is shown.
    EXPECT_TRUE(damage->deformingNow);
    EXPECT_FALSE(damage->deformed);
    EXPECT_FALSE(damage->repaired);

    auto* bare = GameObject::Create("Bare")->AddComponent<MOTA_SpikeStrip>();
    EXPECT_FALSE(bare->enabled());
    // There is no collider here to measure wheels against; returning without a crash is the whole
    // check.
    bare->OnTriggerStay(solid);
}

TEST_F(WorldTriggersTest, APropLetsWheelsThroughAndSleeps) {
    LayerMask::SetLayerName(9, settings->MOTAWheelColliderLayer);  // as the game names it
    GameObject* cone = nullptr;
    {
        // Collider, body and prop are all added inside this scope, and the checks run after it has
        // closed, when the cone is complete.
        BuildScope authoring;
        cone = GameObject::Create("Cone");
        cone->AddComponent<BoxCollider>();
        cone->AddComponent<Rigidbody>();
        cone->AddComponent<MOTA_Prop>();
    }
    EXPECT_TRUE(cone->GetComponent<BoxCollider>()->excludeLayers().Contains(9));
    EXPECT_TRUE(cone->GetComponent<Rigidbody>()->IsSleeping());
}

}  // namespace
