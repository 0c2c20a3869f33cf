/*
 * Checks the engine, brake, handling and speed upgrades: the stat each level gives, what is saved,
 * and how the vehicle gets back to its defaults. Each upgrade captures a default once, with -1
 * meaning "not captured yet", and computes every level from that default and not from the current
 * stat. The button methods raise the level by one and save it to the loadout and Preferences,
 * while the WithoutSave variant changes the vehicle only. Restore returns to level 0 and the
 * captured values.
 */
#include <gtest/gtest.h>

#include "../../CustomizationTestSupport.h"
#include "engine/data/Preferences.h"

#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Brake.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Engine.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Handling.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Speed.h"

using engine::Preferences;

namespace customization_test {
namespace {

class UpgradeManagerTest : public CustomizationTest {
  protected:
    // Gives the vehicle round numbers to calculate with. The pointers are tested because `without`
    // can leave these components out.
    TestVehicle Authored(Without without = {}) {
        TestVehicle v = Build("TestBus", without);
        if (v.engine) v.engine->maximumTorqueAsNM = 300.0f;
        if (v.differential) v.differential->finalDriveRatio = 4.0f;
        if (v.stability) v.stability->tractionHelperStrength = 0.1f;
        // Captured afresh from the values above.
        v.upgrades->engine()->defEngine = -1.0f;
        v.upgrades->speed()->defRatio = -1.0f;
        v.upgrades->handling()->defHandling = -1.0f;
        // With the defaults at -1, Restore takes the present stats as the new defaults. Without
        // this step the upgrades would go on using what they captured while the vehicle was built.
        v.upgrades->Restore();
        return v;
    }
};

TEST_F(UpgradeManagerTest, EachLevelMovesItsStatTowardTheEfficiencyScaledValue) {
    TestVehicle v = Authored();
    // Levels are even steps from the default to a top value 20% higher. Engine level 2 is 300 +
    // (360 - 300) * 2 / 5 = 324.
    const float engine[] = {300.0f, 312.0f, 324.0f, 336.0f, 348.0f, 360.0f};
    const float brake[] = {3000.0f, 3120.0f, 3240.0f, 3360.0f, 3480.0f, 3600.0f};
    const float handling[] = {0.1f, 0.104f, 0.108f, 0.112f, 0.116f, 0.12f};
    // The final drive ratio falls instead, to 92% of its default. Level 3 is 4 - 0.32 * 3 / 5 =
    // 3.808.
    const float ratio[] = {4.0f, 3.936f, 3.872f, 3.808f, 3.744f, 3.68f};
    for (int level = 0; level <= 5; ++level) {
        if (level > 0) {
            v.upgrades->UpgradeEngine();
            v.upgrades->UpgradeBrake();
            v.upgrades->UpgradeHandling();
            v.upgrades->UpgradeSpeed();
        }
        SCOPED_TRACE(level);
        EXPECT_NEAR(v.engine->maximumTorqueAsNM, engine[level], 1e-3f);
        EXPECT_NEAR(v.front->maxBrakeTorque, brake[level], 1e-2f);
        // The rear axle is skipped at level 0, since it keeps its own torque until the first brake
        // upgrade sets every axle from the front's default.
        if (level > 0) {
            EXPECT_NEAR(v.rear->maxBrakeTorque, brake[level], 1e-2f)
                << "every axle from the front's default";
        }
        EXPECT_NEAR(v.stability->tractionHelperStrength, handling[level], 1e-6f);
        EXPECT_NEAR(v.differential->finalDriveRatio, ratio[level], 1e-5f);
    }
}

TEST_F(UpgradeManagerTest, AButtonPressPastTheTopLevelChangesAndStoresNothing) {
    TestVehicle v = Authored();
    for (int press = 0; press < 5; ++press) v.upgrades->UpgradeEngine();
    EXPECT_EQ(v.upgrades->EngineLevel(), 5);
    const std::string stored = Preferences::GetString("TestBus");
    EXPECT_NE(stored.find("\"engineLevel\":5"), std::string::npos);
    // The key is removed so that any save made by the sixth press would show as a new key.
    Preferences::DeleteKey("TestBus");
    v.upgrades->UpgradeEngine();
    EXPECT_EQ(v.upgrades->EngineLevel(), 5);
    EXPECT_FLOAT_EQ(v.engine->maximumTorqueAsNM, 360.0f);
    EXPECT_FALSE(Preferences::HasKey("TestBus"));
}

TEST_F(UpgradeManagerTest, UpgradesWithoutSaveApplyButLeaveLoadoutAndStoreAlone) {
    TestVehicle v = Authored();
    // Level 4 is applied straight away, 4 - 0.32 * 4 / 5 = 3.744, while the loadout stays at level
    // 0.
    v.upgrades->UpgradeSpeedWithoutSave(4);
    EXPECT_NEAR(v.differential->finalDriveRatio, 3.744f, 1e-5f);
    EXPECT_EQ(v.customizer->GetLoadout()->speedLevel, 0);
    EXPECT_FALSE(Preferences::HasKey("TestBus"));
    // A direct call for level 5 is ignored and level 4 stays, whereas button presses do reach
    // level 5.
    v.upgrades->UpgradeSpeedWithoutSave(5);
    EXPECT_EQ(v.upgrades->SpeedLevel(), 4);
}

TEST_F(UpgradeManagerTest, RepeatedInitialisationsNeverCompound) {
    TestVehicle v = Authored();
    v.upgrades->UpgradeEngine();
    // Initialising again reapplies level 1 from the default of 300. Working from the current 312
    // would give 324.48 after one more pass.
    v.upgrades->Initialize();
    v.upgrades->Initialize();
    EXPECT_FLOAT_EQ(v.engine->maximumTorqueAsNM, 312.0f);
    v.upgrades->Restore();
    EXPECT_EQ(v.upgrades->EngineLevel(), 0);
    EXPECT_FLOAT_EQ(v.engine->maximumTorqueAsNM, 300.0f);
}

TEST_F(UpgradeManagerTest, AStoredLevelAboveTheTopIsIgnoredAtInitialisation) {
    TestVehicle v = Authored();
    v.upgrades->UpgradeSpeed();
    // Written into the loadout directly, because the buttons stop at 5. The level in use stays at
    // 1; 7 is not cut down to 5.
    v.customizer->GetLoadout()->speedLevel = 7;
    v.upgrades->Initialize();
    EXPECT_EQ(v.upgrades->SpeedLevel(), 1);
}

TEST_F(UpgradeManagerTest, MissingTargetsAreSkippedWithTheirErrorLines) {
    // These flags name the components to leave out, so three of the four upgrades have no target.
    TestVehicle v = Authored({.engine = true, .stability = true, .differential = true});
    v.upgrades->UpgradeEngine();
    v.upgrades->UpgradeHandling();
    v.upgrades->UpgradeSpeed();
    // The brake upgrade still has its axles, which shows that the failing parts do not stop the
    // others.
    v.upgrades->UpgradeBrake();
    v.upgrades->Restore();
    EXPECT_TRUE(
        log.Contains("Engine couldn't found in the vehicle. MOTA_VehicleUpgrade_Engine needs it to "
                     "upgrade the engine level"));
    EXPECT_TRUE(log.Contains(
        "Stability component couldn't found in the vehicle. MOTA_VehicleUpgrade_Handling "
        "needs it to upgrade handling."));
    EXPECT_TRUE(
        log.Contains("Differential couldn't found in the vehicle. MOTA_VehicleUpgrade_Speed needs "
                     "it to upgrade the speed level"));
    EXPECT_FALSE(v.upgrades->engine()->enabled());
    EXPECT_FLOAT_EQ(v.front->maxBrakeTorque, 3000.0f)
        << "the brake upgrade still works and was restored";
}

TEST_F(UpgradeManagerTest, AOneAxleVehicleIsBrakedAndRestoredThroughItsOnlyAxle) {
    TestVehicle v = Authored({.rearAxle = true});
    v.upgrades->UpgradeBrake();
    EXPECT_NEAR(v.front->maxBrakeTorque, 3120.0f, 1e-2f);
    v.upgrades->Restore();
    EXPECT_FLOAT_EQ(v.front->maxBrakeTorque, 3000.0f);
    // A single axle is a valid vehicle, so neither the upgrade nor Restore may log an error for
    // the absent rear one.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(UpgradeManagerTest, RestoreReturnsEveryAxleMiddleOnesTooToItsOwnTorque) {
    TestVehicle v = Build();
    auto* manager = v.hub->AxleManager();
    MOTA_Axle* middle = AddAxle(manager, 0.0f, "Middle");
    middle->maxBrakeTorque = 2500.0f;
    v.rear->maxBrakeTorque = 2000.0f;
    // Both brake defaults are cleared together: the front value that levels are computed from, and
    // the list of each axle's own torque. The next upgrade then captures 3000, 2500 and 2000,
    // including the axle added after the build.
    v.upgrades->brake()->defBrake = -1.0f;
    v.upgrades->brake()->defAxleBrakes.clear();
    v.upgrades->UpgradeBrake();
    // All three get 3000 * 1.04 = 3120. Scaling each from its own torque would give 2600 in the
    // middle and 2080 at the rear.
    for (MOTA_Axle* axle : {v.front, middle, v.rear})
        EXPECT_NEAR(axle->maxBrakeTorque, 3120.0f, 1e-2f);
    v.upgrades->Restore();
    EXPECT_FLOAT_EQ(v.front->maxBrakeTorque, 3000.0f);
    EXPECT_FLOAT_EQ(middle->maxBrakeTorque, 2500.0f);
    EXPECT_FLOAT_EQ(v.rear->maxBrakeTorque, 2000.0f);
}

TEST_F(UpgradeManagerTest, MissingPartsAreMadeAsChildrenOfTheManager) {
    TestVehicle v = Build();
    for (const char* name : {"Engine", "Brake", "Handling", "Speed"}) {
        bool found = false;
        // Looks at direct children only and compares the exact name, so a part made elsewhere on
        // the vehicle does not count.
        for (engine::Transform* child : v.upgrades->transform()->children())
            found |= child->gameObject()->name == name;
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace customization_test
