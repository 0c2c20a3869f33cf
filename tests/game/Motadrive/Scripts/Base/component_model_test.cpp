/*
 * Checks how the parts of a vehicle and their hub find each other: the hub looks among its direct
 * children, a part registers itself when it wakes, and axles and add-ons go through a holder part.
 * Most vehicles are built inside a BuildScope, so nothing wakes until the hierarchy is complete,
 * and the scope has to end before the wiring is examined. Other tests add parts to a live vehicle
 * or switch it off and on to watch registration and reloading. The last ones cover the
 * direct-child lookup and the scene manager's single instance.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/World.h"

#include "Motadrive/Scripts/Base/MOTA_TryGetComponentInChildren.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"

using namespace engine;
using vehicle_test::AddAxle;
using vehicle_test::AddPart;
using vehicle_test::AddWheel;
using vehicle_test::VehicleTest;

namespace {

/// A part the bases have never heard of, as a new vehicle part would be.
class TestHorn : public MOTA_Component {
  public:
    // Counting the calls tells one registration from several, and the stored pointer shows which
    // hub made the call.
    void RegisterWith(MOTA_MainComponent& hub) override {
        ++registrations;
        registeredWith = &hub;
    }
    void Reload() override { ++reloads; }

    int registrations = 0;
    int reloads = 0;
    MOTA_MainComponent* registeredWith = nullptr;
};

/// A vehicle authored like a prefab: every part in place before anything wakes.
class ComponentModelTest : public VehicleTest {
  protected:
    struct Vehicle {
        MOTA_CarController* hub;
        MOTA_Engine* engine;
        MOTA_Gearbox* gearbox;
        MOTA_Axles* manager;
        MOTA_Axle* front;
        MOTA_Axle* rear;
    };
    // frontZ and rearZ place the axles along the vehicle. rearFirst swaps the order in which they
    // are created and so their order in the manager's list, which separates a choice by position
    // from a choice by order.
    Vehicle Build(float frontZ = 1.4f, float rearZ = -1.6f, bool rearFirst = false) {
        // The scope ends as Build returns, and only then do the parts wake, with the hub and their
        // siblings in place.
        BuildScope scope;
        Vehicle v{};
        GameObject* root = GameObject::Create("Vehicle");
        root->AddComponent<Rigidbody>();
        v.hub = root->AddComponent<MOTA_CarController>();
        v.engine = AddPart<MOTA_Engine>(root->transform(), "Engine");
        v.gearbox = AddPart<MOTA_Gearbox>(root->transform(), "Gearbox");
        v.manager = AddPart<MOTA_Axles>(root->transform(), "Axles");
        if (rearFirst) {
            v.rear = AddAxle(v.manager, rearZ, "Rear");
            v.front = AddAxle(v.manager, frontZ, "Front");
        } else {
            v.front = AddAxle(v.manager, frontZ, "Front");
            v.rear = AddAxle(v.manager, rearZ, "Rear");
        }
        return v;
    }
};

TEST_F(ComponentModelTest, TheHubFindsAndInitialisesEveryPartWhenItWakes) {
    Vehicle v = Build();
    EXPECT_EQ(v.hub->Engine(), v.engine);
    EXPECT_EQ(v.hub->Gearbox(), v.gearbox);
    EXPECT_EQ(v.hub->AxleManager(), v.manager);
    EXPECT_EQ(v.engine->CarController(), v.hub);
    EXPECT_EQ(v.front->leftWheelCollider->CarController(), v.hub);
    // Two axles with a left and a right wheel each make four.
    EXPECT_EQ(v.hub->AllWheelColliders().size(), 4u);
    // The axle manager lists both axles once, although each axle also registered itself.
    ASSERT_EQ(v.manager->Axles().size(), 2u);
    EXPECT_EQ(v.manager->Axles()[0].get(), v.front);
    EXPECT_EQ(v.hub->Clutch(), nullptr) << "a missing part reads none";
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ComponentModelTest, FrontAndRearAxleGoByTheLeftWheelsZInEitherListOrder) {
    // Each pass builds one more vehicle in the same world, so the lookup also has to stay within
    // its own hub.
    for (bool rearFirst : {false, true}) {
        Vehicle v = Build(1.4f, -1.6f, rearFirst);
        EXPECT_EQ(v.hub->FrontAxle(), v.front) << rearFirst;
        EXPECT_EQ(v.hub->RearAxle(), v.rear) << rearFirst;
    }
}

TEST_F(ComponentModelTest, AxlesWithoutALeftWheelTakeNoPartInFrontAndRear) {
    Vehicle v = Build();
    // The spare joins a vehicle that is already awake, so it registers itself and lands at the end
    // of the list. It has no wheels and thus no z to compare.
    auto* spare = AddPart<MOTA_Axle>(v.manager->transform(), "Spare");
    EXPECT_EQ(v.manager->Axles().back().get(), spare);
    EXPECT_EQ(v.hub->FrontAxle(), v.front);
    EXPECT_EQ(v.hub->RearAxle(), v.rear);
    // Equal z: the later axle wins both ways.
    v.rear->leftWheelCollider->transform()->SetLocalPosition({-0.8f, 0.0f, 1.4f});
    // With both left wheels at z = 1.4, v.rear stands second in the list and is returned for front
    // and rear alike. Code that uses the two must not assume that they differ.
    EXPECT_EQ(v.hub->FrontAxle(), v.rear);
    EXPECT_EQ(v.hub->RearAxle(), v.rear);
}

TEST_F(ComponentModelTest, AOneAxleVehicleHasNoFrontAxleAndKeepsItsSteerAngle) {
    MOTA_CarController* hub = nullptr;
    MOTA_Axle* only = nullptr;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("Trike");
        root->AddComponent<Rigidbody>();
        hub = root->AddComponent<MOTA_CarController>();
        only = AddAxle(AddPart<MOTA_Axles>(root->transform(), "Axles"), 0.0f);
    }
    // A single axle counts as neither front nor rear, so users of these two have to handle null
    // even on a vehicle that has an axle.
    EXPECT_EQ(hub->FrontAxle(), nullptr);
    EXPECT_EQ(hub->RearAxle(), nullptr);
    // One frame runs before the angles are written, so that start-up work cannot overwrite them.
    world.Frame();
    hub->steerAngle = 12.0f;
    only->steerAngle = 30.0f;
    world.Frame();
    // With no front axle to read from, the hub keeps its 12° and does not take over the 30° of the
    // lone axle.
    EXPECT_FLOAT_EQ(hub->steerAngle, 12.0f);
}

TEST_F(ComponentModelTest, AxleListsFollowTheFlagsAndAreRefilledInPlace) {
    Vehicle v = Build();
    // The flags are set after the vehicle has woken, so the lists have to go by the flags at the
    // time of the call, not by those at start-up.
    v.front->isSteer = true;
    v.rear->isPower = true;
    v.rear->isHandbrake = true;
    v.front->isBrake = v.rear->isBrake = true;
    // The address is kept to show that later calls refill the same list object. A reference held
    // from an earlier call stays valid, but its contents change with a refill.
    const auto* listObject = &v.hub->PoweredAxles();
    ASSERT_EQ(v.hub->PoweredAxles().size(), 1u);
    EXPECT_EQ(v.hub->PoweredAxles()[0].get(), v.rear);
    EXPECT_EQ(v.hub->SteeredAxles()[0].get(), v.front);
    EXPECT_EQ(v.hub->BrakedAxles().size(), 2u);
    EXPECT_EQ(v.hub->HandbrakedAxles()[0].get(), v.rear);
    v.front->isPower = true;
    EXPECT_EQ(v.hub->PoweredAxles().size(), 2u);
    EXPECT_EQ(&v.hub->PoweredAxles(), listObject);
}

TEST_F(ComponentModelTest, AGrandchildPartIsNotFoundByTheHubButRegistersItself) {
    MOTA_CarController* hub = nullptr;
    MOTA_Engine* engine = nullptr;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("Vehicle");
        root->AddComponent<Rigidbody>();
        hub = root->AddComponent<MOTA_CarController>();
        // The extra level makes the engine a grandchild of the hub. The engine still finds the hub
        // by searching upwards, while the hub's own search stops at its direct children.
        GameObject* group = GameObject::Create("Group", root->transform());
        engine = AddPart<MOTA_Engine>(group->transform(), "Engine");
    }
    EXPECT_EQ(engine->CarController(), hub);
    EXPECT_TRUE(engine->enabled());
    // Registration set the cache; a fresh lookup among direct children would miss it.
    EXPECT_EQ(hub->Engine(), engine);
    // The cast gives the null a type and so selects the overload that takes an engine. With the
    // cache emptied, the hub has to search again and finds nothing among its direct children.
    hub->SetEngine(static_cast<MOTA_Engine*>(nullptr));
    EXPECT_EQ(hub->Engine(), nullptr);
}

TEST_F(ComponentModelTest, PartsWithoutAHubDisableThemselvesExceptTheTrailerAttacher) {
    // No BuildScope is open, so the engine wakes inside AddComponent and has disabled itself by
    // the time the call returns.
    auto* orphan = GameObject::Create("Loose Engine")->AddComponent<MOTA_Engine>();
    EXPECT_FALSE(orphan->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Couldn't found MOTA_CarController in parent, this component named "
                             "Loose Engine is disabled!"));
    // Clearing the log leaves only what the attacher writes to be counted by Errors().
    log.sink().Clear();
    auto* attacher = GameObject::Create("Hitch")->AddComponent<MOTA_TrailerAttacher>();
    EXPECT_TRUE(attacher->enabled());
    EXPECT_EQ(log.Errors(), 0);

    auto* part = GameObject::Create("Part")->AddComponent<MOTA_Clutch>();
    log.sink().Clear();
    // The clutch already disabled itself on waking. It is switched on again, with the log cleared,
    // to show that Register with a null hub ends the same way but with a message of its own.
    part->SetEnabled(true);
    part->Register(nullptr, part);
    EXPECT_FALSE(part->enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "This component named Part (MOTA_Clutch) is missing "
                             "MOTA_CarController on parent. Be sure this component is child "
                             "object of the MOTA_CarController!"));
}

TEST_F(ComponentModelTest, AxlesAndAddOnsWithoutTheirHolderDisableThemselvesSilently) {
    MOTA_Axle* axle = nullptr;
    MOTA_Nos* nos = nullptr;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("Vehicle");
        root->AddComponent<Rigidbody>();
        root->AddComponent<MOTA_CarController>();
        // Both parts have a hub above them but lack the holder they belong to, MOTA_Axles or
        // MOTA_OtherAddons. That disables them without an error line, unlike a missing hub.
        axle = AddPart<MOTA_Axle>(root->transform(), "Axle");
        nos = AddPart<MOTA_Nos>(root->transform(), "Nos");
    }
    EXPECT_FALSE(axle->enabled());
    EXPECT_FALSE(nos->enabled());
    EXPECT_EQ(log.Errors(), 0);

    // With a holder the add-on is stored there.
    MOTA_CarController* hub = nullptr;
    MOTA_Nos* held = nullptr;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("Vehicle 2");
        root->AddComponent<Rigidbody>();
        hub = root->AddComponent<MOTA_CarController>();
        auto* holder = AddPart<MOTA_OtherAddons>(root->transform(), "Addons");
        held = AddPart<MOTA_Nos>(holder->transform(), "Nos");
    }
    EXPECT_TRUE(held->enabled());
    EXPECT_EQ(hub->OtherAddonsManager()->Nos(), held);
}

TEST_F(ComponentModelTest, DeactivatingAndReactivatingAVehicleReloadsEveryPartTwice) {
    Vehicle v = Build();
    world.RunFrames(3);
    auto* input = AddPart<MOTA_Input>(v.hub->transform(), "Input");
    // The values written from here on differ from the reset ones, so the checks after the
    // deactivation cannot pass by chance.
    v.engine->engineRunning = true;
    v.engine->engineRPM = 1800.0f;
    v.engine->fuelInput = 1.0f;
    v.gearbox->currentGear = 3;
    v.gearbox->shiftingNow = true;
    v.front->steerAngle = 20.0f;
    v.front->leftWheelCollider->motorTorque = 50.0f;
    input->throttleInput = 1.0f;

    v.hub->gameObject()->SetActive(false);
    // No frame has run since the deactivation, so the reset comes from switching off itself. The
    // engine is still marked as running and therefore falls from 1800 to its idle speed, not to 0.
    EXPECT_FLOAT_EQ(v.engine->engineRPM, v.engine->minEngineRPM) << "a running engine idles";
    EXPECT_FLOAT_EQ(v.engine->fuelInput, 0.0f);
    EXPECT_EQ(v.gearbox->currentGear, 0);
    EXPECT_FALSE(v.gearbox->shiftingNow);
    EXPECT_FLOAT_EQ(v.front->steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.0f);

    // These values are written while the vehicle is off, after the first reload. Only a second
    // reload on activation can bring the 900 rpm down to 0.
    v.engine->engineRunning = false;
    v.engine->engineRPM = 900.0f;
    v.hub->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(v.engine->engineRPM, 0.0f) << "a stopped engine restarts from 0";
}

TEST_F(ComponentModelTest, APartTheBasesDoNotKnowJoinsItsHubThroughItsOwnHooks) {
    Vehicle v = Build();
    // The vehicle is fully awake after this frame, so the horn joins a running hub and is not
    // picked up during the hub's own start.
    world.RunFrames(1);
    auto* horn = AddPart<TestHorn>(v.hub->transform(), "Horn");
    EXPECT_EQ(horn->registrations, 1);
    EXPECT_EQ(horn->registeredWith, static_cast<MOTA_MainComponent*>(v.hub));
    EXPECT_EQ(horn->reloads, 1);

    v.hub->gameObject()->SetActive(false);
    v.hub->gameObject()->SetActive(true);
    // One reload on joining, one on switching off and one on switching on make 3.
    EXPECT_EQ(horn->reloads, 3);
    EXPECT_EQ(horn->CarController(), v.hub);
}

TEST_F(ComponentModelTest, DirectChildLookupReturnsTheFirstChildInChildOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("A", root->transform());
    GameObject* second = GameObject::Create("B", root->transform());
    GameObject* third = GameObject::Create("C", root->transform());
    // D hangs below E, which makes it a grandchild of the root.
    GameObject* grandchild =
        GameObject::Create("D", GameObject::Create("E", root->transform())->transform());
    auto* b = second->AddComponent<Rigidbody>();
    third->AddComponent<Rigidbody>();
    // B and C both carry a Rigidbody; B was created first and so comes first in child order.
    EXPECT_EQ(MOTA_TryGetComponentInChildren::Get<Rigidbody>(root), b);
    EXPECT_EQ(MOTA_TryGetComponentInChildren::Get<BoxCollider>(root), nullptr);
    // The component now exists two levels down, so the same lookup tells a search of direct
    // children from one of the whole hierarchy.
    grandchild->AddComponent<BoxCollider>();
    EXPECT_EQ(MOTA_TryGetComponentInChildren::Get<BoxCollider>(root), nullptr)
        << "grandchildren are never visited";
}

TEST_F(ComponentModelTest, TheSingletonCreatesExactlyOneNamedObject) {
    MOTA_SceneManager* first = MOTA_SceneManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "MOTA_SceneManager");
    // The second call has to return the object made by the first; the count below would show a
    // duplicate.
    EXPECT_EQ(MOTA_SceneManager::Instance(), first);
    EXPECT_EQ(Object::FindObjectsOfType<MOTA_SceneManager>().size(), 1u);
}

TEST_F(ComponentModelTest, TheSingletonTakesTheScenesInstanceBeforeCreatingOne) {
    auto* placed = GameObject::Create("Placed")->AddComponent<MOTA_SceneManager>();
    EXPECT_EQ(MOTA_SceneManager::Instance(), placed);
    // Destroyed at once and not at the end of the frame, so the next Instance() already meets a
    // remembered object that is gone and has to create a new one.
    Object::DestroyImmediate(placed->gameObject());
    MOTA_SceneManager* replacement = MOTA_SceneManager::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement->gameObject()->name, "Placed");
}

}  // namespace
