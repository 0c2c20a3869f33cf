/*
 * Checks the shipped input actions file against the map and action numbers by which actions are
 * looked up, and checks how a file without its asset is read. The first test loads the real file,
 * then walks two tables, one of continuous values and one of buttons, comparing name, type and
 * bound devices. The second parses a minimal JSON object and expects an empty asset with a logged
 * error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../ControlsTestSupport.h"
#include "engine/data/Resources.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

using namespace engine;
using controls_test::ControlsTest;

namespace {

/// Whether any binding of the action (a composite's parts included) names a control of one of
/// the layouts.
bool BoundOn(const InputAction& action, std::initializer_list<const char*> layouts) {
    // Searching backwards from position 0 makes rfind a starts-with test. The closing bracket is
    // part of the prefix, so "<Keyboard>/w" matches Keyboard but a layout whose name is merely
    // longer does not.
    for (const InputBinding& binding : action.bindings())
        for (const char* layout : layouts)
            if (binding.path.rfind(std::string("<") + layout + ">", 0) == 0) return true;
    return false;
}

TEST_F(ControlsTest, TheShippedLayoutBindsEveryActionTheManagerUses) {
    // Both the resource entry and the shared instance have to go, or Instance() could return an
    // asset loaded earlier instead of reading the file.
    Resources::Remove("MOTA_InputActions");
    MOTA_InputActions::instance.reset();
    MOTA_InputActions* asset = MOTA_InputActions::Instance();
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(asset->inputActions, nullptr);
    EXPECT_EQ(log.Errors(), 0) << "the file reads without faults";
    const InputActionAsset& actions = *asset->inputActions;
    ASSERT_EQ(actions.actionMaps().size(), 3u);

    // Actions are found by position, so the name check guards the order: an action inserted in the
    // middle of a map shifts the later ones and fails here. Action 14 of map 0 and action 3 of map
    // 1 are in neither table.
    struct Read {
        int map, action;
        const char* name;
    };
    // Read every frame: a keyboard (or mouse) and a gamepad way to drive each.
    const Read values[] = {{0, 0, "Throttle"},  {0, 1, "Brake"}, {0, 2, "Steering"},
                           {0, 3, "Handbrake"}, {0, 12, "Nos"},  {0, 22, "Clutch"},
                           {1, 0, "Look"}};
    for (const Read& r : values) {
        SCOPED_TRACE(r.name);
        const InputAction* action = actions.GetActionMap(r.map)->GetAction(r.action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->name, r.name);
        EXPECT_EQ(action->type(), InputActionType::Value);
        EXPECT_TRUE(BoundOn(*action, {"Keyboard", "Mouse"}));
        EXPECT_TRUE(BoundOn(*action, {"Gamepad"}));
    }
    // Looking around needs two axes in one value, so the action has to deliver a vector and not a
    // single number.
    EXPECT_EQ(actions.GetActionMap(1)->GetAction(0)->expectedControlType(), "Vector2");

    // Commands: buttons the keyboard reaches.
    const Read commands[] = {{0, 4, "StartEngine"},
                             {0, 5, "LowBeamHeadlights"},
                             {0, 6, "HighBeamHeadlights"},
                             {0, 7, "IndicatorRight"},
                             {0, 8, "IndicatorLeft"},
                             {0, 9, "HazardLights"},
                             {0, 10, "GearShiftUp"},
                             {0, 11, "GearShiftDown"},
                             {0, 13, "TrailerDetach"},
                             {0, 15, "1stGear"},
                             {0, 16, "2ndGear"},
                             {0, 17, "3rdGear"},
                             {0, 18, "4thGear"},
                             {0, 19, "5thGear"},
                             {0, 20, "6thGear"},
                             {0, 21, "ReverseGear"},
                             {1, 1, "ChangeCamera"},
                             {1, 2, "LookBack"},
                             {1, 4, "HoldOrbit"},
                             {2, 0, "Record"},
                             {2, 1, "Replay"}};
    for (const Read& r : commands) {
        SCOPED_TRACE(r.name);
        const InputAction* action = actions.GetActionMap(r.map)->GetAction(r.action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->name, r.name);
        EXPECT_EQ(action->type(), InputActionType::Button);
        // Keyboard or mouse is enough for a command; a gamepad binding is not demanded, unlike for
        // the values above.
        EXPECT_TRUE(BoundOn(*action, {"Keyboard", "Mouse"}));
    }
}

TEST_F(ControlsTest, AnActionsFileWithoutItsAssetReadsEmptyWithAnError) {
    MOTA_InputActions broken;
    // Set before parsing because the error message quotes the name.
    broken.name = "Broken";
    broken.FromJson(nlohmann::json::parse(R"({"type": "MOTA_InputActions"})"));
    EXPECT_EQ(broken.inputActions, nullptr);
    EXPECT_TRUE(log.Contains("MOTA_InputActions 'Broken' has no \"inputActions\""));
}

}  // namespace
