/*
 * Checks the vehicle's input part, which turns a pedal record into the values the vehicle drives
 * by and passes the player's commands on to the other parts. The record comes either from the
 * input manager or from an override, and the part clamps and adjusts copies of its values for
 * reversing, shifting, speed and slip. The first fixture sets pedals and hub state and runs the
 * part's step directly. The second raises the input manager's commands and collects the texts sent
 * to the informer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ControlsTestSupport.h"
#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;
using controls_test::ControlsTest;
using Strings = std::vector<std::string>;
using Transmission = MOTA_Gearbox::TransmissionType;

namespace {

/// A floating vehicle with an input part, engine, gearbox, lights, stability and two axles,
/// without behaviour presets. The adjustments are checked by running the part's step directly
/// on hub values the test sets.
class VehicleInputTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        GameObject* root = GameObject::Create("Vehicle");
        // Kept inactive while it is put together, so the parts wake up only when the whole vehicle
        // is there to be found.
        root->SetActive(false);
        root->AddComponent<Rigidbody>()->SetUseGravity(false);
        hub = root->AddComponent<MOTA_CarController>();
        hub->ineffectiveBehavior = true;
        input = Part<MOTA_Input>("Input");
        engine = Part<MOTA_Engine>("Engine");
        gearbox = Part<MOTA_Gearbox>("Gearbox");
        lights = Part<MOTA_Lights>("Lights");
        stability = Part<MOTA_Stability>("Stability");
        auto* axles = Part<MOTA_Axles>("Axles");
        front = Axle(axles, 1.5f);
        rear = Axle(axles, -1.5f);
        root->SetActive(true);
        world.Frame();
        // From here on a test only has to change the fields of pedals, because the part holds this
        // same record.
        input->OverrideInputs(pedals);
    }
    // Creates an object with the component T, under the vehicle unless another parent is given.
    // The hub must be set first, since the default parent is read from it.
    template <class T>
    T* Part(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent ? parent : hub->transform())->AddComponent<T>();
    }
    MOTA_WheelCollider* Wheel(Transform* axle, Vector3 local) {
        GameObject* object = GameObject::Create("Wheel", axle);
        object->transform()->SetLocalPosition(local);
        // The member named engine does not get in the way here: before :: the language looks only
        // for namespaces, types and templates.
        object->AddComponent<engine::WheelCollider>();
        auto* wheel = object->AddComponent<MOTA_WheelCollider>();
        wheel->wheelModel = GameObject::Create("Wheel Model")->transform();
        return wheel;
    }
    MOTA_Axle* Axle(MOTA_Axles* axles, float z) {
        // The left wheel lies at negative x and the right one at positive x; a positive z puts the
        // axle at the front.
        auto* axle = Part<MOTA_Axle>("Axle", axles->transform());
        axle->leftWheelCollider = Wheel(axle->transform(), {-0.8f, 0.0f, z});
        axle->rightWheelCollider = Wheel(axle->transform(), {0.8f, 0.0f, z});
        return axle;
    }
    // Both wheels get the same value, so the axle's average is the slip itself.
    void SetSlip(MOTA_Axle* axle, float slip) {
        axle->leftWheelCollider->wheelSlipAmountSideways = slip;
        axle->rightWheelCollider->wheelSlipAmountSideways = slip;
    }
    /// The part's step on the hub state as the test left it.
    void Step(float speed) {
        // No world frame runs here, so the flags and slips a test has written are still in place
        // when the part reads them.
        hub->speed = speed;
        input->Update();
    }

    MOTA_CarController* hub = nullptr;
    MOTA_Input* input = nullptr;
    MOTA_Engine* engine = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
    MOTA_Lights* lights = nullptr;
    MOTA_Stability* stability = nullptr;
    MOTA_Axle* front = nullptr;
    MOTA_Axle* rear = nullptr;
    std::shared_ptr<MOTA_Inputs> pedals = std::make_shared<MOTA_Inputs>();
};

TEST_F(VehicleInputTest, WhileThePlayerDrivesThePartSharesTheManagersRecord) {
    // Takes back the override from SetUp, so the part follows the input manager again.
    input->DisableOverrideInputs();
    // Four values lie outside their range: throttle 1.5 must become 1, steering -2 becomes -1,
    // clutch 2 becomes 1 and nitrous -1 becomes 0. Brake 0.5 and handbrake 0.25 pass unchanged.
    auto record = std::make_shared<MOTA_Inputs>(1.5f, 0.5f, -2.0f, 0.25f, 2.0f, -1.0f, Vector2{});
    MOTA_InputManager::Instance()->OverrideInputs(record);
    world.Frame();
    // Compares the pointers: the part holds the manager's record itself, not a copy.
    EXPECT_EQ(input->inputs, record);
    EXPECT_FLOAT_EQ(input->throttleInput, 1.0f);
    EXPECT_FLOAT_EQ(input->brakeInput, 0.5f);
    EXPECT_FLOAT_EQ(input->steerInput, -1.0f);
    EXPECT_FLOAT_EQ(input->handbrakeInput, 0.25f);
    EXPECT_FLOAT_EQ(input->clutchInput, 1.0f);
    EXPECT_FLOAT_EQ(input->nosInput, 0.0f);
    EXPECT_FLOAT_EQ(record->throttleInput, 1.5f) << "the part never writes the record";

    // A change of control drops the shared record for a fresh one until the player drives
    // again.
    hub->externalControl = true;
    world.Frame();
    // The part must let go of the record rather than clear it, since the manager still holds it
    // and the part takes it up again below.
    EXPECT_NE(input->inputs, record);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.0f);
    hub->externalControl = false;
    world.Frame();
    EXPECT_EQ(input->inputs, record);
}

TEST_F(VehicleInputTest, AnOverridingRecordIsKeptWhateverTheManagerHolds) {
    pedals->throttleInput = 0.4f;
    // Written after the override was set, the throttle still arrives because the record is shared.
    // The frames give the manager a chance to put its own record in place.
    world.RunFrames(2);
    EXPECT_EQ(input->inputs, pedals);
    EXPECT_TRUE(input->overrideInternalInputs());
    EXPECT_FLOAT_EQ(input->throttleInput, 0.4f);
}

TEST_F(VehicleInputTest, AFirmBrakeAtStandstillEngagesReverseAndReleasingItReturnsToFirst) {
    gearbox->transmissionType = Transmission::Automatic;
    pedals->brakeInput = 1.0f;
    // A speed of 0.5 still counts as standing.
    Step(0.5f);
    EXPECT_TRUE(gearbox->reverseGearEngaged);

    world.RunFor(1.0f);  // the shift ends
    // Set by hand, just before the step, because the test decides what the hub reports. With the
    // brake released, the part must leave reverse.
    hub->reversingNow = true;
    pedals->brakeInput = 0.0f;
    Step(-0.5f);
    EXPECT_FALSE(gearbox->reverseGearEngaged);

    // A manual gearbox never reverses by itself.
    world.RunFor(1.0f);
    hub->reversingNow = false;
    gearbox->transmissionType = Transmission::Manual;
    pedals->brakeInput = 1.0f;
    // The same full brake at standstill as in the first step, so only the type of gearbox makes
    // the difference.
    Step(0.0f);
    EXPECT_FALSE(gearbox->reverseGearEngaged);
}

TEST_F(VehicleInputTest, InReverseThePedalsSwapAndWhileShiftingThereIsNoThrottle) {
    // Keeps the part from changing gear by itself, so the swap depends only on the flags set here.
    input->autoReverse = false;
    gearbox->transmissionType = Transmission::Automatic;
    pedals->throttleInput = 0.8f;
    pedals->brakeInput = 0.2f;
    hub->reversingNow = true;
    Step(-3.0f);
    // The brake pedal now drives and the throttle pedal brakes: 0.8 and 0.2 change places.
    EXPECT_FLOAT_EQ(input->throttleInput, 0.2f);
    EXPECT_FLOAT_EQ(input->brakeInput, 0.8f);

    gearbox->transmissionType = Transmission::Manual;
    // The vehicle still reverses, but with a manual gearbox each pedal keeps its meaning.
    Step(-3.0f);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.8f);
    EXPECT_FLOAT_EQ(input->brakeInput, 0.2f);

    hub->reversingNow = false;
    hub->shiftingNow = true;
    // The throttle pedal is still at 0.8; the running shift alone brings it to 0.
    Step(10.0f);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.0f);
}

TEST_F(VehicleInputTest, TheSteeringCurveScalesByAbsoluteSpeedAboveACrawl) {
    pedals->steerInput = 1.0f;
    Step(50.0f);
    const float atFifty = input->steeringCurve.Evaluate(50.0f);
    EXPECT_GT(atFifty, 0.2f);
    EXPECT_LT(atFifty, 1.0f);
    // With the wheel fully turned the result is the curve's factor itself. The step at -50 must
    // give the same, as the curve is read at the size of the speed.
    EXPECT_FLOAT_EQ(input->steerInput, atFifty);
    Step(-50.0f);
    EXPECT_FLOAT_EQ(input->steerInput, atFifty);

    // Below 5 km/h the limiter ends the adjustments before the curve.
    input->steeringCurve = AnimationCurve{{0.0f, 0.5f}, {10.0f, 0.5f}};
    Step(3.0f);
    EXPECT_FLOAT_EQ(input->steerInput, 1.0f);
    // Without the limiter the same slow step reaches the flat curve, and 1 x 0.5 = 0.5.
    input->steeringLimiter = false;
    Step(3.0f);
    EXPECT_FLOAT_EQ(input->steerInput, 0.5f);
}

TEST_F(VehicleInputTest, FrontSlipAddsCounterSteerInTheRoomLeft) {
    SetSlip(front, 0.4f);
    pedals->steerInput = 0.5f;
    Step(0.0f);
    EXPECT_FLOAT_EQ(input->steerInputCounter, 0.2f);
    // A slip of 0.4 gives 0.2 of counter-steer, which is scaled by the room left up to full lock:
    // 0.5 + 0.2 x (1 - 0.5) = 0.6, not 0.7.
    EXPECT_FLOAT_EQ(input->steerInput, 0.6f);
}

TEST_F(VehicleInputTest, TheLimiterNarrowsSteeringBySlipAndSteersIntoASlide) {
    // Counter-steer is off and the curve is empty, so the limiter alone changes the steering.
    input->counterSteering = false;
    input->steeringCurve = AnimationCurve{};
    struct Case {
        float slip;
        float steer;
        float expected;
    };
    // The limit is 1 minus the size of the slip. A slip of 0.6 leaves 0.4, so a steering input of
    // 0.9 is cut to 0.4. A slip of 1.3 leaves -0.3, which turns an input of -0.9 into +0.3, the
    // same direction as the slip.
    const Case cases[] = {
        {0.0f, 0.9f, 0.9f},   {0.6f, 0.9f, 0.4f}, {-0.6f, -0.9f, -0.4f},
        {1.3f, -0.9f, 0.3f},  // past the limit the steering turns into the slide
        {-1.3f, 0.9f, -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slip);
        SetSlip(front, c.slip);
        SetSlip(rear, c.slip);
        pedals->steerInput = c.steer;
        // Well above the 5 km/h below which the limiter ends the adjustments early.
        Step(40.0f);
        EXPECT_NEAR(input->steerInput, c.expected, 1e-5f);
    }
}

TEST_F(VehicleInputTest, WithExternalInputsThePedalsPassUnadjusted) {
    // Everything set below would otherwise change the pedals: reversing swaps them, shifting cuts
    // the throttle and a speed of 80 narrows the steering.
    input->overrideExternalInputs = true;
    gearbox->transmissionType = Transmission::Automatic;
    hub->reversingNow = true;
    hub->shiftingNow = true;
    pedals->throttleInput = 0.7f;
    pedals->steerInput = 1.0f;
    Step(80.0f);
    EXPECT_FLOAT_EQ(input->throttleInput, 0.7f);
    EXPECT_FLOAT_EQ(input->steerInput, 1.0f);
}

// Adds the input debugger and a listener that keeps the informer's texts in the order they arrive,
// so a test can check both a command's effect and what was told about it.
class VehicleCommandTest : public VehicleInputTest {
  protected:
    void SetUp() override {
        VehicleInputTest::SetUp();
        settings->useInputDebugger = true;
        MOTA_Events::OnMOTAUIInformer.AddListener(
            listener, [this](const std::string& text) { informed.push_back(text); });
    }
    Strings informed;
};

TEST_F(VehicleCommandTest, CommandsActOnTheVehicleAndTellTheInformer) {
    using M = MOTA_InputManager;
    using Gear = MOTA_Gearbox::SemiAutomaticDNRPGear;
    // Commands without arguments fit a plain function pointer, and so do lambdas that capture
    // nothing, which supply the argument for the others. The checks capture the fixture and
    // therefore need std::function.
    struct Case {
        void (*raise)();
        std::function<bool()> done;
        const char* informed;
    };
    // The rows share one vehicle and build on each other, so their order matters. The engine must
    // be stopped before it can be started, the left indicator is on when the right one replaces
    // it, and the gearbox turns manual before the shifts. Gears count from zero, so the third gear
    // is reported as 2.
    const Case cases[] = {
        {M::StopEngine, [&] { return !engine->engineRunning; }, "Stopped Engine"},
        {M::StartEngine, [&] { return engine->engineStarting; }, "Starting Engine"},
        {M::ABS, [&] { return !stability->ABS; }, "Switched ABS To False"},
        {M::ESP, [&] { return !stability->ESP; }, "Switched ESP To False"},
        {M::TCS, [&] { return !stability->TCS; }, "Switched TCS To False"},
        {M::SteeringHelper, [&] { return !stability->steeringHelper; },
         "Switched Steering Helper To False"},
        {M::TractionHelper, [&] { return !stability->tractionHelper; },
         "Switched Traction Helper To False"},
        {M::AngularDragHelper, [&] { return stability->angularDragHelper; },
         "Switched Angular Drag Helper To True"},
        {M::LowBeamHeadlights, [&] { return lights->lowBeamHeadlights; },
         "Switched Low Beam Lights To True"},
        {M::HighBeamHeadlights, [&] { return lights->highBeamHeadlights; },
         "Switched High Beam Lights To True"},
        {M::IndicatorLeftlights, [&] { return lights->indicatorsLeft; },
         "Switched Left Indicators To True"},
        {M::IndicatorRightlights,
         [&] { return lights->indicatorsRight && !lights->indicatorsLeft; },
         "Switched Right Indicators To True"},
        {M::Indicatorlights,
         [&] {
             // Switching on all indicators must also put out the right one left on by the row
             // before.
             return lights->indicatorsAll && !lights->indicatorsRight && !lights->indicatorsLeft;
         },
         "Switched All Indicators To True"},
        {[] { M::ToggleGear(Transmission::Manual); },
         [&] { return gearbox->transmissionType == Transmission::Manual; },
         "Automatic Gearbox = Manual"},
        {M::GearShiftUp, [&] { return gearbox->shiftingNow; }, "Shifted Up"},
        {[] { M::_3rdGear_performed({}); }, [&] { return gearbox->shiftingNow; }, "Shifted To: 2"},
        {M::GearShiftDown, [&] { return gearbox->shiftingNow; }, "Shifted Down"},
        {[] { M::AutomaticGear(Gear::R); },
         [&] {
             // The gearbox is still manual from the rows above, so choosing a position must change
             // its type as well as the selector.
             return gearbox->transmissionType == Transmission::Automatic_DNRP &&
                    gearbox->automaticGearSelector == Gear::R;
         },
         "Automatic Gearbox = R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.informed);
        // Emptied for each row, so the comparison below also fails if a command sends two texts or
        // none.
        informed.clear();
        c.raise();
        EXPECT_TRUE(c.done());
        EXPECT_EQ(informed, Strings{c.informed});
        // A shift still running would leave shiftingNow true, and the next shift row could pass
        // without its command having done anything.
        world.RunFor(1.5f);  // lets a shift or the engine start finish
    }
    informed.clear();
    // The second row has started the engine and it has been running since. StartEngine works as a
    // switch, so this call turns it off.
    M::StartEngine();
    EXPECT_FALSE(engine->engineRunning);
    EXPECT_EQ(informed, Strings{"Killing Engine"});
}

TEST_F(VehicleCommandTest, CommandsAreIgnoredWithoutControlOrWhileDisabled) {
    // Three ways to lose control, tried one at a time; the end of the loop restores all of them,
    // so that no case hides behind another.
    for (const std::function<void()>& uncontrolled : std::vector<std::function<void()>>{
             [&] { hub->canControl = false; }, [&] { hub->externalControl = true; },
             [&] { input->SetEnabled(false); }}) {
        uncontrolled();
        MOTA_InputManager::LowBeamHeadlights();
        MOTA_InputManager::StopEngine();
        MOTA_InputManager::ABS();
        // The vehicle starts with its lights off, its engine running and ABS on, so any command
        // that got through would flip one of these.
        EXPECT_FALSE(lights->lowBeamHeadlights);
        EXPECT_TRUE(engine->engineRunning);
        EXPECT_TRUE(stability->ABS);
        EXPECT_TRUE(informed.empty());
        hub->canControl = true;
        hub->externalControl = false;
        input->SetEnabled(true);
    }
}

TEST_F(VehicleCommandTest, WithoutTheDebuggerNothingIsToldAndMissingPartsAreSkipped) {
    settings->useInputDebugger = false;
    // The debugger setting silences only the text; the command itself still works.
    MOTA_InputManager::LowBeamHeadlights();
    EXPECT_TRUE(lights->lowBeamHeadlights);
    EXPECT_TRUE(informed.empty());

    settings->useInputDebugger = true;
    // Destroyed at once rather than at the end of a frame, so the commands below already find the
    // parts gone.
    Object::DestroyImmediate(lights->gameObject());
    Object::DestroyImmediate(stability->gameObject());
    MOTA_InputManager::HighBeamHeadlights();
    MOTA_InputManager::TCS();
    // The debugger is on again, so the silence shows that a command with no part to act on reports
    // nothing.
    EXPECT_TRUE(informed.empty());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(VehicleCommandTest, TheTrailerCommandUncouplesTheTrailerTheHitchHolds) {
    MOTA_InputManager::TrailDetach();  // no add-ons holder, no hitch: nothing to do
    EXPECT_TRUE(informed.empty());

    GameObject* holder = GameObject::Create("MOTA_OtherAddons", hub->transform());
    holder->AddComponent<MOTA_OtherAddons>();
    auto* hitch = GameObject::Create("MOTA_TrailerAttacher", holder->transform())
                      ->AddComponent<MOTA_TrailerAttacher>();
    GameObject* trailerObject = GameObject::Create("Trailer");
    trailerObject->AddComponent<Rigidbody>()->SetUseGravity(false);
    trailerObject->AddComponent<ConfigurableJoint>();
    auto* trailer = trailerObject->AddComponent<MOTA_TruckTrailer>();
    world.Frame();
    trailer->AttachTrailer(hub);
    // The trailer was attached directly and not through the hitch, so the hitch does not know it
    // yet. The command finds the trailer through this reference.
    hitch->attachedTrailer = trailer;

    hub->externalControl = true;  // an AI or a replay drives: the command is not the player's
    MOTA_InputManager::TrailDetach();
    EXPECT_EQ(trailer->carController.get(), hub);
    hub->externalControl = false;

    MOTA_InputManager::TrailDetach();
    EXPECT_FALSE(trailer->carController);
    EXPECT_FALSE(trailer->joint->connectedBody);
    // The list is never emptied in this test, so a single entry also shows that the command under
    // external control told nothing.
    EXPECT_EQ(informed, Strings{"Trailer Detached"});
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
