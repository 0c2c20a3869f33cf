/*
 * Checks which vehicle parts the level of detail switches off as the main camera moves away. The
 * camera is placed along the z axis and a frame is run, in which the distance, scaled by the
 * factor, selects a level and the level is applied to the parts. The wheels, lights and sound are
 * reported one by one and the other parts as one group, so that a whole level reads as a
 * four-letter string.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/render/Camera.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

/// A vehicle with one of every part the level of detail switches, and a main camera that the
/// scene manager knows.
class LodTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        hub = MakeVehicle();
        Transform* root = hub->transform();
        auto* axles = AddPart<MOTA_Axles>(root, "Axles");
        vehicle_test::AddAxle(axles, 1.0f);
        lights = AddPart<MOTA_Lights>(root, "Lights");
        audio = AddPart<MOTA_Audio>(root, "Audio");
        aero = AddPart<MOTA_AeroDynamics>(root, "Aero");
        stability = AddPart<MOTA_Stability>(root, "Stability");
        damage = AddPart<MOTA_Damage>(root, "Damage");
        particles = AddPart<MOTA_Particles>(root, "Particles");
        auto* holder = AddPart<MOTA_OtherAddons>(root, "Addons");
        blur = AddPart<MOTA_WheelBlur>(holder->transform(), "Blur");
        lod = AddPart<MOTA_Lod>(root, "Lod");
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag("MainCamera");
        // Asking for the instance brings the scene manager into being before the frame, in which
        // it can pick up the tagged camera.
        MOTA_SceneManager::Instance();
        world.Frame();
    }
    // The vehicle stands at the origin, so z is also the distance. The frame is part of the move,
    // because the level is chosen and applied while it runs.
    void CameraAt(float z) {
        camera->transform()->SetPosition({0.0f, 0.0f, z});
        world.Frame();
    }
    /// Which parts are on, in the order of the level table: wheels, lights, sound, the rest.
    std::string State() {
        const auto& wheels = hub->AllWheelColliders();
        std::string s;
        // The wheels count as on only if they are both aligned and drawing skid marks; the first
        // wheel stands for the others.
        s += wheels[0]->alignWheels && wheels[0]->drawSkid ? 'W' : '-';
        s += lights->enabled() ? 'L' : '-';
        s += audio->enabled() ? 'S' : '-';
        const bool rest = aero->enabled() && stability->enabled() && damage->enabled() &&
                          particles->enabled() && blur->enabled();
        const bool none = !aero->enabled() && !stability->enabled() && !damage->enabled() &&
                          !particles->enabled() && !blur->enabled();
        // A group that is partly on gives a question mark, which matches no expected string, so a
        // part left out of the switching makes the test fail.
        s += rest ? 'R' : (none ? '-' : '?');
        return s;
    }

    MOTA_CarController* hub = nullptr;
    MOTA_Lights* lights = nullptr;
    MOTA_Audio* audio = nullptr;
    MOTA_AeroDynamics* aero = nullptr;
    MOTA_Stability* stability = nullptr;
    MOTA_Damage* damage = nullptr;
    MOTA_Particles* particles = nullptr;
    MOTA_WheelBlur* blur = nullptr;
    MOTA_Lod* lod = nullptr;
    Camera* camera = nullptr;
};

// The bounds are 50, 60 and 75 m times the factor of about 1.278, and each distance in the table
// lies between two of them. The last row returns from far to near to show that the parts come back
// on.
TEST_F(LodTest, SwitchesPartsAtTheFactorsDistances) {
    // Default factor 0.5 + 0.7 / 0.9: bounds near 63.9, 76.7 and 95.8 m.
    EXPECT_NEAR(lod->LODFactor(), 0.5f + 0.7f / 0.9f, 1e-6f);
    const struct {
        float z;
        int level;
        const char* state;
    } table[] = {{10.0f, 0, "WLSR"},
                 {70.0f, 1, "--S-"},
                 {80.0f, 2, "----"},
                 {100.0f, 3, "----"},
                 {20.0f, 0, "WLSR"}};
    for (const auto& row : table) {
        CameraAt(row.z);
        EXPECT_EQ(lod->currentLODLevel, row.level) << row.z;
        EXPECT_EQ(State(), row.state) << row.z;
    }
}

TEST_F(LodTest, TheFactorIsClampedAndABoundBelongsToTheFartherLevel) {
    lod->lodFactor = 0.0f;
    EXPECT_FLOAT_EQ(lod->LODFactor(), 0.5f);
    // With the factor at its lower limit of 0.5 the first bound is 50 * 0.5 = 25 m, and a camera
    // exactly there already gets level 1.
    CameraAt(25.0f);
    EXPECT_EQ(lod->currentLODLevel, 1);
    lod->lodFactor = 2.0f;
    EXPECT_FLOAT_EQ(lod->LODFactor(), 1.5f);
    // At the upper limit of 1.5 the last bound is 75 * 1.5 = 112.5 m. Both products are exact in a
    // float, so the comparison at the bound does not depend on rounding.
    CameraAt(112.5f);
    EXPECT_EQ(lod->currentLODLevel, 3);
    CameraAt(112.0f);
    EXPECT_EQ(lod->currentLODLevel, 2);
}

TEST_F(LodTest, ForcedLevelsHoldWhateverTheDistance) {
    lod->forceToLatestLevel = true;
    CameraAt(1.0f);
    // The forced far level is 2, not 3, although both switch the same parts off.
    EXPECT_EQ(lod->currentLODLevel, 2);
    EXPECT_EQ(State(), "----");
    // Applied every frame: a part switched on by hand goes off again.
    lights->SetEnabled(true);
    world.Frame();
    EXPECT_FALSE(lights->enabled());
    lod->forceToLatestLevel = false;
    // The other flag is cleared first so that just one level is being forced.
    lod->forceToFirstLevel = true;
    CameraAt(500.0f);
    EXPECT_EQ(lod->currentLODLevel, 0);
    EXPECT_EQ(State(), "WLSR");
}

TEST_F(LodTest, WithoutAMainCameraTheVehicleStaysNear) {
    CameraAt(500.0f);
    // Being at the farthest level beforehand makes the return to level 0 a visible change.
    ASSERT_EQ(lod->currentLODLevel, 3);
    // Clearing the manager's reference is not enough on its own, as the tagged camera could be
    // found again; deactivating its object rules that out.
    MOTA_SceneManager::Instance()->activeMainCamera = nullptr;
    camera->gameObject()->SetActive(false);
    world.Frame();
    EXPECT_EQ(lod->currentLODLevel, 0);
    EXPECT_EQ(State(), "WLSR");
}

}  // namespace
