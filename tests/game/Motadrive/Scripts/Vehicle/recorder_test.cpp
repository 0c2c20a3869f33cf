/*
 * Checks recording a drive of the city bus and replaying it. Record and Play are toggles: a second
 * Record saves the clip into the shared MOTA_Records, and a second Play stops the replay. While it
 * plays, the recorder overrides the inputs and the gear, and it must release both when the clip
 * ends. The tests steer through a pedal record handed to the bus, let the world run and compare
 * modes, override flags and poses.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"

#include <gtest/gtest.h>

#include "../CityBusTestSupport.h"
#include "../VehicleTestSupport.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

using namespace engine;

namespace {

/// The city bus with a recorder add-on on a flat ground, driven by the test's pedals.
class RecorderTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The clips live in one shared instance. Any left from another test would change the clip
        // count and the number at the front of the names, so they are removed before and after
        // each test.
        Resources::Remove("MOTA_Records");
        city_bus_test::LayRoad({600.0f, 1.0f, 600.0f});
        bus = city_bus_test::SpawnCityBus(start);
        // Fatal, because the lines below use the bus.
        ASSERT_NE(bus, nullptr);
        body = bus->GetComponent<Rigidbody>();
        GameObject* holder = GameObject::Create("MOTA_OtherAddons", bus->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        recorder =
            GameObject::Create("MOTA_Recorder", holder->transform())->AddComponent<MOTA_Recorder>();
        bus->StartEngine();
        // Gives the engine time to start and the bus time to settle on its wheels before the test
        // begins.
        world.RunFor(1.0f);
    }
    void TearDown() override {
        Resources::Remove("MOTA_Records");
        VehicleTest::TearDown();
    }
    void Drive(float throttle, float steer) {
        // The record keeps its values between calls, so both are written each time: Drive(1, 0)
        // also ends an earlier turn.
        pedals->throttleInput = throttle;
        pedals->steerInput = steer;
        bus->Inputs()->OverrideInputs(pedals);
    }
    /// Back to the start, at rest, pedals released.
    void PutBack() {
        Drive(0.0f, 0.0f);
        bus->transform()->SetPositionAndRotation(start, Quaternion::identity());
        // Moving the transform alone would leave the bus with its old speed and spin.
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    /// Records a drive: 4 s of throttle, then 3 s of it with a right turn.
    void RecordDrive() {
        // The first call starts the recording and the last one saves it. The 7 s between them are
        // 350 steps of 0.02 s.
        recorder->Record();
        Drive(1.0f, 0.0f);
        world.RunFor(4.0f);
        Drive(1.0f, 0.5f);
        world.RunFor(3.0f);
        recorder->Record();
    }

    const Vector3 start{0.0f, 0.6f, -200.0f};
    std::shared_ptr<MOTA_Inputs> pedals = std::make_shared<MOTA_Inputs>();
    MOTA_CarController* bus = nullptr;
    Rigidbody* body = nullptr;
    MOTA_Recorder* recorder = nullptr;
};

TEST_F(RecorderTest, RecordingTwiceSavesNumberedClipsNamedAfterTheVehicle) {
    recorder->Record();
    world.RunFor(0.2f);
    recorder->Record();
    EXPECT_TRUE(log.Contains("Record saved!"));
    ASSERT_EQ(MOTA_Records::Instance()->records.size(), 1u);
    EXPECT_EQ(MOTA_Records::Instance()->records[0].recordName, "0_" + bus->gameObject()->name);
    EXPECT_EQ(recorder->recorded->inputs.size(), 10u);  // 0.2 s of 0.02 s steps
    EXPECT_EQ(recorder->recorded->transforms.size(), 10u);
    EXPECT_EQ(recorder->recorded->rigids.size(), 10u);
    // Started and stopped with no time in between, the recording is still saved and takes the next
    // number.
    recorder->Record();
    recorder->Record();
    EXPECT_EQ(MOTA_Records::Instance()->records.back().recordName, "1_" + bus->gameObject()->name);
}

TEST_F(RecorderTest, WithoutAClipReplayDoesNothing) {
    recorder->Play();
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Neutral);
    EXPECT_FALSE(bus->Inputs()->overrideExternalInputs);
}

TEST_F(RecorderTest, AReplayEndsAtTheRecordedEndPoseAndHandsControlBack) {
    RecordDrive();
    const Vector3 recordedEnd = bus->transform()->position();
    const float recordedYaw = bus->transform()->eulerAngles().y;
    // Makes sure the bus really drove away; otherwise one that never moved would pass the
    // comparison of end poses.
    ASSERT_GT(Vector3::Distance(recordedEnd, start), 20.0f);

    PutBack();
    world.RunFor(1.0f);  // come to rest
    // The bus may have shifted while it settled, so it is put back once more to replay from the
    // exact start.
    PutBack();
    recorder->Play();
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Play);
    EXPECT_TRUE(bus->Inputs()->overrideExternalInputs);
    EXPECT_TRUE(bus->Gearbox()->overrideGear);
    // The clip lasts 7 s, so the replay must still be running just before that.
    world.RunFor(6.9f);
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Play);
    // It ends by itself after the last recorded step.
    for (int frame = 0; frame < 30 && recorder->mode == MOTA_Recorder::RecorderMode::Play;
         ++frame) {
        // At most 30 frames, so a replay that never ended would fail the next check instead of
        // hanging the test.
        world.Frame();
    }
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Neutral);
    EXPECT_FALSE(bus->Inputs()->overrideExternalInputs);
    EXPECT_FALSE(bus->Gearbox()->overrideGear);
    EXPECT_LT(Vector3::Distance(bus->transform()->position(), recordedEnd), 1.0f);
    EXPECT_NEAR(bus->transform()->eulerAngles().y, recordedYaw, 2.0f);
}

TEST_F(RecorderTest, ReplayToggledOffAndOnWithinOneStepDrivesOnce) {
    RecordDrive();
    PutBack();
    world.RunFor(1.0f);
    PutBack();
    recorder->Play();
    world.RunFor(1.0f);
    recorder->Play();  // off
    recorder->Play();  // and on again: one replay from the start, not two side by side
    // The clip counts from the second start: it still plays after 6.6 s and is over after 7.2 s.
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Play);
    // Two replays would end the second early (the first's end sets Neutral at 6.2 s).
    world.RunFor(6.6f);
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Play);
    world.RunFor(0.6f);
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Neutral);
}

TEST_F(RecorderTest, TheRecordCommandIsIgnoredUnderExternalControl) {
    bus->externalControl = true;
    // Goes through the input manager's event, since direct calls to Record in the other tests do
    // not pass the check for external control.
    MOTA_InputManager::OnRecord.Invoke();
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Neutral);
    bus->externalControl = false;
    MOTA_InputManager::OnRecord.Invoke();
    EXPECT_EQ(recorder->mode, MOTA_Recorder::RecorderMode::Record);
}

}  // namespace
