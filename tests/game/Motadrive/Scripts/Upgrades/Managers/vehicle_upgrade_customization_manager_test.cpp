/*
 * Checks that suspension, camber, headlamp and smoke values set through the tuning manager reach
 * the vehicle, are stored, and can be taken back. A setter writes to the live component, to the
 * customization record shared with the loadout, and to Preferences under "TestBus", so the tests
 * compare several of these places. Building a vehicle without stored tuning first fills the record
 * from the vehicle's own values. Deleting the customization returns to those values and removes
 * the key.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../CustomizationTestSupport.h"
#include "engine/data/Preferences.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"

namespace customization_test {
namespace {

class TuningTest : public CustomizationTest {
  protected:
    // Spring, damper, target position and distance live on the engine's collider, while camber is
    // read from the MOTA wheel itself.
    static engine::WheelCollider* Collider(const engine::Ref<MOTA_WheelCollider>& wheel) {
        return wheel->WheelCollider();
    }
};

TEST_F(TuningTest, AnUntunedVehicleStoresItsOwnValues) {
    TestVehicle v = Build();
    const MOTA_CustomizationData& data = *v.customizer->GetLoadout()->customizationData;
    EXPECT_TRUE(data.initialized);
    EXPECT_FLOAT_EQ(data.suspensionSpringForceFront, 40000.0f);
    EXPECT_FLOAT_EQ(data.suspensionDamperRear, 3000.0f);
    EXPECT_FLOAT_EQ(data.suspensionDistanceRear, 0.25f);
    EXPECT_FLOAT_EQ(data.suspensionTargetFront, 0.3f);
    // Compares the pointers, not the contents: manager and loadout must hold the same record, or a
    // tuned value would not show up in the loadout that gets saved.
    EXPECT_EQ(v.tuning->customizationData, v.customizer->GetLoadout()->customizationData)
        << "one record";
    // The rest position is applied as stored: a wheel at 0.3 stays at 0.3.
    EXPECT_FLOAT_EQ(Collider(v.front->leftWheelCollider)->suspensionSpring.targetPosition, 0.3f);
}

TEST_F(TuningTest, SuspensionValuesAreBoundedAsTheScreenExpects) {
    TestVehicle v = Build();
    struct Case {
        float distance, storedDistance;
    };
    // Distances below 0.05 are raised to it, so 0 and 0.01 both end at 0.05, while 0.3 passes
    // unchanged. Collider and record must agree on the bounded value.
    for (Case c : {Case{0.0f, 0.05f}, Case{0.01f, 0.05f}, Case{0.3f, 0.3f}}) {
        v.tuning->SetFrontSuspensionsDistances(c.distance);
        EXPECT_FLOAT_EQ(Collider(v.front->rightWheelCollider)->suspensionDistance,
                        c.storedDistance);
        EXPECT_FLOAT_EQ(v.tuning->customizationData->suspensionDistanceFront, c.storedDistance);
    }
    struct Target {
        float value, stored;
    };
    // Target positions are held within 0 to 1. NaN needs its own case, since each ordered
    // comparison with it is false and a plain range check can let it through; it has to end as 0.
    for (Target t : {Target{1.4f, 1.0f}, Target{-0.2f, 0.0f}, Target{std::nanf(""), 0.0f},
                     Target{0.8f, 0.8f}}) {
        v.tuning->SetRearSuspensionsTargetPos(t.value);
        EXPECT_FLOAT_EQ(v.tuning->customizationData->suspensionTargetRear, t.stored);
        EXPECT_FLOAT_EQ(Collider(v.rear->leftWheelCollider)->suspensionSpring.targetPosition,
                        t.stored);
    }
    // The target position is one field of the spring, so writing it must carry the other fields
    // over.
    EXPECT_FLOAT_EQ(Collider(v.rear->leftWheelCollider)->suspensionSpring.spring, 40000.0f)
        << "spring kept";
}

TEST_F(TuningTest, SpringSettersNeedBothWheelsWhileCambersTakeWhatIsThere) {
    TestVehicle v = Build();
    // Destroyed at once and not at the end of the frame, so the setters below already meet an axle
    // with one wheel.
    engine::Object::DestroyImmediate(v.front->rightWheelCollider->gameObject());
    v.tuning->SetFrontSuspensionsSpringForce(70000.0f);
    v.tuning->SetFrontSuspensionsSpringDamper(5000.0f);
    // Neither the remaining wheel nor the record has moved from 40000: with a wheel missing the
    // spring setters do nothing at all, so the record cannot differ from the vehicle.
    EXPECT_FLOAT_EQ(Collider(v.front->leftWheelCollider)->suspensionSpring.spring, 40000.0f);
    EXPECT_FLOAT_EQ(v.tuning->customizationData->suspensionSpringForceFront, 40000.0f);
    // Camber is set wheel by wheel, so the left wheel alone takes 2 and the record follows it.
    v.tuning->SetFrontCambers(2.0f);
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->camber, 2.0f);
    EXPECT_FLOAT_EQ(v.tuning->customizationData->cambersFront, 2.0f);
}

TEST_F(TuningTest, TheRightWheelTakesTheLeftWheelsSpring) {
    TestVehicle v = Build();
    // The right wheel gets odd values on purpose. Setting the force starts from the left wheel's
    // spring and gives the result to both, so the right ends with damper 3000 and target 0.3, not
    // its own 20 and 0.9.
    Collider(v.rear->rightWheelCollider)->suspensionSpring = {10.0f, 20.0f, 0.9f};
    v.tuning->SetRearSuspensionsSpringForce(60000.0f);
    const engine::JointSpring right = Collider(v.rear->rightWheelCollider)->suspensionSpring;
    EXPECT_FLOAT_EQ(right.spring, 60000.0f);
    EXPECT_FLOAT_EQ(right.damper, 3000.0f);
    EXPECT_FLOAT_EQ(right.targetPosition, 0.3f);
}

TEST_F(TuningTest, ATunedValueIsStoredAndRestoreBringsBackTheAuthoredOnes) {
    TestVehicle v = Build();
    v.tuning->SetRearCambers(-4.0f);
    v.tuning->SetAllSuspensionsTargetPos(0.9f);
    // No save is called here, so finding -4.0 in the stored text shows that the setter saves by
    // itself.
    EXPECT_NE(engine::Preferences::GetString("TestBus").find("\"cambersRear\":-4.0"),
              std::string::npos);
    v.customizer->Delete();
    EXPECT_FLOAT_EQ(v.rear->leftWheelCollider->camber, 0.0f);
    EXPECT_FLOAT_EQ(Collider(v.front->leftWheelCollider)->suspensionSpring.targetPosition, 0.3f);
    EXPECT_FLOAT_EQ(v.customizer->GetLoadout()->customizationData->cambersRear, 0.0f);
    // Putting the authored values back must not save them again, or the key would reappear after
    // the deletion.
    EXPECT_FALSE(engine::Preferences::HasKey("TestBus"));
}

TEST_F(TuningTest, RepairAsksTheDamagePart) {
    TestVehicle v = Build();
    auto* damage = AddPart<MOTA_Damage>(v.root()->transform(), "MOTA_Damage");
    // Repair only raises a flag on the damage part. No frame runs before the check, so the flag is
    // read just as Repair left it.
    v.tuning->Repair();
    EXPECT_TRUE(damage->repairNow);
}

using engine::Color;

// Needs the lit fixture because the colours must have lamps and wheel smoke to land on. Lamps 0
// and 1 are headlamps, lamp 2 is a brake lamp.
class TuningColourTest : public LitCustomizationTest {};

TEST_F(TuningColourTest, ColoursReachTheHeadlampsAndTheWheelSmokeAndRestoreBringsBackTheAuthored) {
    TestVehicle v = Build();
    EXPECT_EQ(v.tuning->customizationData->headlightColor, kAuthoredLamp) << "taken from the lamp";
    ExpectSmoke(v, {0.5f, 0.4f, 0.3f, 0.35f});

    v.tuning->SetHeadlightsColor({0.2f, 0.4f, 1.0f, 1.0f});
    // Only red, green and blue are taken from the picked colour. The smoke keeps its own alpha, so
    // {1, 0, 0, 1} arrives and is stored as {1, 0, 0, 0.35}.
    v.tuning->SetSmokeColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(lamps[0]->color, Color(0.2f, 0.4f, 1.0f, 1.0f));
    EXPECT_EQ(lamps[1]->color, Color(0.2f, 0.4f, 1.0f, 1.0f));
    EXPECT_EQ(lamps[2]->color, kAuthoredLamp) << "a brake lamp is no headlamp";
    ExpectSmoke(v, {1.0f, 0.0f, 0.0f, 0.35f});
    // Parses the saved text into a separate loadout, so the check does not lean on the record in
    // memory.
    auto stored = MOTA_CustomizationLoadout::FromJsonText(engine::Preferences::GetString("TestBus"),
                                                          "TestBus");
    EXPECT_EQ(stored->customizationData->wheelSmokeColor, Color(1.0f, 0.0f, 0.0f, 0.35f));
    EXPECT_EQ(stored->customizationData->headlightColor, Color(0.2f, 0.4f, 1.0f, 1.0f));

    v.customizer->Delete();
    EXPECT_EQ(lamps[0]->color, kAuthoredLamp);
    EXPECT_EQ(lamps[1]->color, kAuthoredLamp);
    ExpectSmoke(v, {0.5f, 0.4f, 0.3f, 0.35f});
    EXPECT_EQ(v.customizer->GetLoadout()->customizationData->headlightColor, kAuthoredLamp);
    EXPECT_FALSE(engine::Preferences::HasKey("TestBus"));
}

TEST_F(TuningColourTest, PickedColoursComeBackAfterARestart) {
    {
        TestVehicle v = Build();
        v.tuning->SetHeadlightsColor({1.0f, 0.8f, 0.0f, 1.0f});
        v.tuning->SetSmokeColor({0.0f, 0.5f, 1.0f, 1.0f});
        engine::Object::DestroyImmediate(v.root());
    }
    // Closing and reopening the store on the same folder stands for a restart: the second vehicle
    // can only get its colours from what was written to disk.
    engine::Preferences::Close();
    engine::Preferences::Open(dir.path().string());

    TestVehicle v = Build();
    EXPECT_EQ(lamps[0]->color, Color(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(lamps[2]->color, kAuthoredLamp);
    ExpectSmoke(v, {0.0f, 0.5f, 1.0f, 0.35f});
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TuningTest, WithoutLampsOrWheelEffectsNoColourIsStored) {
    TestVehicle v = Build();
    // With no lamp to read, the record still holds some headlight colour; it is kept to show that
    // the setter leaves it alone.
    const Color before = v.tuning->customizationData->headlightColor;
    v.tuning->SetHeadlightsColor({1.0f, 0.0f, 0.0f, 1.0f});
    v.tuning->SetSmokeColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(v.tuning->customizationData->headlightColor, before);
    EXPECT_EQ(v.tuning->customizationData->wheelSmokeColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A colour that reached nothing must not create a stored entry either.
    EXPECT_FALSE(engine::Preferences::HasKey("TestBus"));

    // Wheels on a ground without particles leave the smoke uncoloured too.
    for (auto& ground : grounds->frictions) ground.groundParticles = nullptr;
    auto* particles = AddPart<MOTA_Particles>(v.root()->transform(), "Particles");
    world.Frame();
    // Makes sure the wheels do have particle entries. The case below is then entries with nothing
    // to colour, which differs from the empty list tested above.
    ASSERT_FALSE(particles->wheelParticles.empty());
    v.tuning->SetSmokeColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(v.tuning->customizationData->wheelSmokeColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace customization_test
