#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"

using namespace engine;

namespace {

using Dashboard = MOTA_Visual_Dashboard;

/// A vehicle with its add-ons holder and a dashboard whose parts the tests fill in.
class DashboardTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        car = MakeVehicle();
        GameObject* holder = GameObject::Create("Addons", car->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        dashboard = vehicle_test::AddPart<Dashboard>(holder->transform(), "Dashboard");
    }
    /// A needle at a tilted rest pose, so a turn measured from identity would show.
    GameObject* Needle(const char* name) {
        GameObject* needle = GameObject::Create(name, dashboard->transform());
        needle->transform()->SetLocalRotation(rest);
        return needle;
    }
    /// Runs the dashboard's frame with the hub's values as given (the hub's own frame would
    /// mirror its parts over them).
    void Show(float steerAngle, float rpm, float speed, float dt = 0.02f) {
        world.Frame(dt);
        car->steerAngle = steerAngle;
        car->engineRPM = rpm;
        car->speed = speed;
        dashboard->Update();
    }
    const Quaternion rest = Quaternion::Euler(20.0f, 0.0f, 0.0f);
    MOTA_CarController* car = nullptr;
    Dashboard* dashboard = nullptr;
};

TEST_F(DashboardTest, NeedlesTurnFromTheirRestPoseAndTheTextShowsTheValue) {
    GameObject* textObject = GameObject::Create("Readout", dashboard->transform());
    auto* readout = textObject->AddComponent<Text>();
    dashboard->rPMDial.dial = Needle("Rev needle");
    dashboard->rPMDial.text = readout;
    dashboard->speedDial.dial = Needle("Speed needle");
    dashboard->speedDial.multiplier = 1.0f;
    dashboard->speedDial.rotateAround = Dashboard::RPMDial::RotateAround::Y;
    world.Frame();  // starts: the rest poses are taken

    struct Case {
        float rpm, speed;
        float revDegrees, speedDegrees;  // about the needles' own axes, from rest
        const char* text;
    };
    // Reversing turns the speedometer as for going forwards.
    const Case cases[] = {{4000.0f, 30.0f, -200.0f, -30.0f, "4000"},
                          {799.6f, -30.0f, -39.98f, -30.0f, "800"},
                          {0.0f, 0.0f, 0.0f, 0.0f, "0"}};
    for (const Case& c : cases) {
        Show(0.0f, c.rpm, c.speed);
        const Quaternion rev = rest * Quaternion::AngleAxis(c.revDegrees, {0.0f, 0.0f, 1.0f});
        const Quaternion speed = rest * Quaternion::AngleAxis(c.speedDegrees, {0.0f, 1.0f, 0.0f});
        EXPECT_LT(Quaternion::Angle(dashboard->rPMDial.dial->transform()->localRotation(), rev),
                  0.05f)
            << c.rpm;
        EXPECT_LT(Quaternion::Angle(dashboard->speedDial.dial->transform()->localRotation(), speed),
                  0.05f)
            << c.speed;
        EXPECT_EQ(readout->text(), c.text);
    }
}

TEST_F(DashboardTest, TheSteeringWheelFollowsGraduallyFromTheRestPoseTakenOnce) {
    // A wheel resting at identity: its rest pose reads all zero and must still be taken once,
    // not again on every frame.
    GameObject* wheel = GameObject::Create("Steering wheel", dashboard->transform());
    dashboard->steeringWheel = wheel->transform();
    world.Frame();

    const Quaternion turned = Quaternion::AngleAxis(30.0f, {0.0f, 0.0f, -1.0f});
    Show(10.0f, 0.0f, 0.0f, 0.02f);  // a fraction 15 × 0.02 of the way
    EXPECT_NEAR(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::identity()),
                9.0f, 0.05f);
    for (int i = 0; i < 200; ++i) Show(10.0f, 0.0f, 0.0f, 0.02f);
    EXPECT_LT(Quaternion::Angle(wheel->transform()->localRotation(), turned), 0.05f);
    EXPECT_EQ(dashboard->orgSteeringWheelRot, Quaternion::identity());
    // A frame of 1/15 s or more reaches the target at once; straight ahead is the rest pose.
    Show(0.0f, 0.0f, 0.0f, 0.1f);
    EXPECT_LT(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::identity()),
              0.05f);

    struct Case {
        Dashboard::SteeringWheelRotateAround around;
        Vector3 axis;
    };
    const Case cases[] = {{Dashboard::SteeringWheelRotateAround::XAxis, {-1.0f, 0.0f, 0.0f}},
                          {Dashboard::SteeringWheelRotateAround::YAxis, {0.0f, -1.0f, 0.0f}}};
    for (const Case& c : cases) {
        dashboard->steeringWheelRotateAround = c.around;
        Show(-5.0f, 0.0f, 0.0f, 0.1f);
        EXPECT_LT(Quaternion::Angle(wheel->transform()->localRotation(),
                                    Quaternion::AngleAxis(-15.0f, c.axis)),
                  0.05f);
    }
}

TEST_F(DashboardTest, AnAuthoredRestPoseIsKept) {
    GameObject* wheel = GameObject::Create("Steering wheel", dashboard->transform());
    wheel->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    dashboard->steeringWheel = wheel->transform();
    dashboard->orgSteeringWheelRot = rest;
    world.Frame();
    Show(0.0f, 0.0f, 0.0f, 0.1f);
    EXPECT_LT(Quaternion::Angle(wheel->transform()->localRotation(), rest), 0.05f);
}

TEST_F(DashboardTest, InteriorLightsShineWithTheLowBeamsAndStayOnWhenDark) {
    auto* lights = vehicle_test::AddPart<MOTA_Lights>(car->transform(), "Lights");
    auto* cabin = GameObject::Create("Cabin light", dashboard->transform())->AddComponent<Light>();
    cabin->SetEnabled(false);
    dashboard->interiorLights = {{cabin, 0.0f, LightRenderMode::ForceVertex}, {}};
    dashboard->OnValidate();  // authored dark: raised to 1
    EXPECT_FLOAT_EQ(dashboard->interiorLights[0].intensity, 1.0f);
    world.Frame();
    EXPECT_EQ(cabin->renderMode, LightRenderMode::ForceVertex);

    for (bool lowBeams : {false, true, false}) {
        lights->lowBeamHeadlights = lowBeams;
        Show(0.0f, 0.0f, 0.0f);
        EXPECT_TRUE(cabin->enabled());
        EXPECT_FLOAT_EQ(cabin->intensity, lowBeams ? 1.0f : 0.0f);
    }
}

TEST_F(DashboardTest, ADashboardWithNothingAuthoredDoesNothing) {
    for (int i = 0; i < 3; ++i) Show(10.0f, 3000.0f, 50.0f);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(dashboard->enabled());
}

}  // namespace
