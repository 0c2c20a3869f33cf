/*
 * Checks the shared settings and ground materials: the shipped values, the choice of the behaviour
 * preset, tolerant JSON reading and the loading of the single instance. Some tests read the
 * shipped assets through the fixture, while others build a local settings object so that bad
 * values stay out of the shared one. The asset test drops the cached copies and points the
 * resource directory at a temporary folder, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../VehicleTestSupport.h"
#include "engine/data/Resources.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

using Settings = MOTA_Settings;

TEST_F(VehicleTest, ShippedSettingsSelectTheBusPresetAndKeepTheLayerNames) {
    EXPECT_EQ(Settings::Instance(), settings) << "one shared instance";
    const Settings::BehaviorType* preset = settings->SelectedBehaviorType();
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->behaviorName, "City Bus");
    EXPECT_EQ(preset->differentialType, MOTA_DifferentialType::Limited);
    EXPECT_FLOAT_EQ(preset->steeringCurve.Evaluate(50.0f), 0.5f);
    EXPECT_EQ(settings->MOTALayer, "MOTA_Vehicle");
    EXPECT_EQ(settings->MOTAWheelColliderLayer, "MOTA_WheelCollider");
    EXPECT_EQ(settings->MOTADetachablePartLayer, "MOTA_DetachablePart");
    EXPECT_EQ(settings->MOTAPropLayer, "MOTA_Prop");
    EXPECT_EQ(settings->mobileController, Settings::MobileController::TouchScreen);
    EXPECT_FALSE(settings->mobileControllerEnabled);
    EXPECT_EQ(log.Errors(), 0);
}

// Presets switched off give null silently, since that is a valid choice. Switched on, an empty
// list, index 2 of two presets and index -1 each give null with one error.
TEST_F(VehicleTest, SelectedBehaviorTypeNeverReadsPastThePresetList) {
    struct Case {
        const char* what;
        bool overrideBehavior;
        int presets;
        int index;
        int expectedIndex;  ///< -1: none
        int errors;
    };
    const Case cases[] = {
        {"presets off", false, 2, 0, -1, 0},       {"no presets", true, 0, 0, -1, 1},
        {"index past the end", true, 2, 2, -1, 1}, {"negative index", true, 2, -1, -1, 1},
        {"second preset", true, 2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Settings s;
        s.overrideBehavior = c.overrideBehavior;
        s.behaviorTypes.resize(static_cast<size_t>(c.presets));
        s.behaviorSelectedIndex = c.index;
        // The error count adds up over the log, so it is cleared for each case to count only that
        // case's errors.
        log.sink().Clear();
        const Settings::BehaviorType* selected = s.SelectedBehaviorType();
        if (c.expectedIndex < 0) {
            EXPECT_EQ(selected, nullptr) << c.what;
        } else {
            // Compares addresses: the result points into the preset list and is not a copy, so
            // resizing that list can leave such a pointer dangling.
            EXPECT_EQ(selected, &s.behaviorTypes[static_cast<size_t>(c.expectedIndex)]) << c.what;
        }
        EXPECT_EQ(log.Errors(), c.errors) << c.what;
    }
}

TEST_F(VehicleTest, EveryReaderSharesOneSettingsInstance) {
    auto* helper = GameObject::Create("Helper")->AddComponent<MOTA_GenericComponent>();
    MOTA_CarController* hub = MakeVehicle();
    auto* engine = vehicle_test::AddPart<MOTA_Engine>(hub->transform());
    // Written through the helper and read back through the engine part, so separate copies of the
    // settings would be caught.
    helper->MOTASettings()->mobileController = Settings::MobileController::SteeringWheel;
    EXPECT_EQ(engine->MOTASettings()->mobileController, Settings::MobileController::SteeringWheel);
    EXPECT_EQ(hub->MOTASettings(), helper->MOTASettings());
    EXPECT_EQ(engine->MOTAGroundMaterials(), grounds);
}

TEST_F(VehicleTest, SettingsJsonKeepsDefaultsForMissingAndMistypedKeys) {
    Settings s;
    s.FromJson(nlohmann::json::parse(R"({
        "maxFPS": "sixty", "fixedTimeStep": 0.01, "unknownKey": 3,
        "mobileController": "Joystick",
        "behaviorTypes": [{"behaviorName": "A", "differentialType": "Sideways", "ABS": true}]
    })"));
    // The text "sixty" is not a number, so the default of 60 stays, while the valid time step
    // beside it is still taken. The unknown key does no harm.
    EXPECT_EQ(s.maxFPS, 60);
    EXPECT_FLOAT_EQ(s.fixedTimeStep, 0.01f);
    EXPECT_EQ(s.mobileController, Settings::MobileController::Joystick);
    ASSERT_EQ(s.behaviorTypes.size(), 1u);
    EXPECT_TRUE(s.behaviorTypes[0].ABS);
    // One unknown name does not spoil its entry: the differential falls back to Open with an
    // error, and ABS from the same preset is still read.
    EXPECT_EQ(s.behaviorTypes[0].differentialType, MOTA_DifferentialType::Open);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Unknown value \"Sideways\" for \"differentialType\""));
    EXPECT_STREQ(ToString(Settings::MobileController::Gyro), "Gyro");
}

TEST_F(VehicleTest, AWronglyTypedSettingsAssetReadsNoneAndIsRetried) {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // or deleting each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("busgame-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "MOTA_Settings.json") << R"({"type": "MOTA_GroundMaterials"})";
    // The instance and the resource entry must both be dropped, or the settings already loaded
    // would be returned and the wrongly typed file never read.
    Settings::instance.reset();
    Resources::Remove("MOTA_Settings");
    Resources::SetDirectory(dir.string());
    // A failed EXPECT lets the test go on, so the directory is still switched back and the folder
    // removed. The null result must not be remembered, or the next read would fail as well.
    EXPECT_EQ(Settings::Instance(), nullptr);
    Resources::SetDirectory("");
    EXPECT_NE(Settings::Instance(), nullptr) << "the next read loads the shipped asset";
    std::filesystem::remove_all(dir);
}

TEST_F(VehicleTest, ShippedGroundsStartWithAsphaltAndNameEveryMaterial) {
    // Asserted because the loop reads indexes 0 to 2. The order matters too, as grounds are
    // addressed by index elsewhere, with grass at 1.
    ASSERT_EQ(grounds->frictions.size(), 3u);
    const char* names[] = {"Asphalt", "Grass", "Dirt"};
    for (size_t i = 0; i < 3; ++i) {
        const auto& material = grounds->frictions[i].groundMaterial;
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name, names[i]);
        EXPECT_EQ(grounds->FindMaterial(names[i]), material);
    }
    EXPECT_LT(grounds->frictions[1].forwardStiffness, grounds->frictions[0].forwardStiffness);
    ASSERT_EQ(grounds->terrainFrictions.size(), 1u);
    // The lookup by name covers the terrain materials as well as the plain grounds, and a name
    // found in neither gives null.
    EXPECT_EQ(grounds->FindMaterial("Terrain"), grounds->terrainFrictions[0].groundMaterial);
    EXPECT_EQ(grounds->FindMaterial("Ice"), nullptr);
}

}  // namespace
