/*
 * Checks that players' rebindings replace authored paths, survive saving and loading as JSON, and
 * show up in the text given for a binding. An override sits beside the authored path and is
 * addressed by action and binding index in code, but by action path and binding id in the saved
 * text. Loading checks the whole text first and then applies it, so a malformed text changes
 * nothing. OverridesOf flattens an asset's overrides into a list, which lets tests compare states
 * before and after. The last tests cover display strings, layout inheritance and the splitting of
 * control paths.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/input/InputControlPath.h"

namespace {

using engine::BindingDisplayString;
using engine::InputBinding;
using engine::KeyCode;
using input_test::ActionTest;
using Options = engine::InputBinding::DisplayStringOptions;

/// Every override of the asset as (action, binding index, path), in asset order.
std::vector<std::tuple<std::string, int, std::string>> OverridesOf(
    const engine::InputActionAsset& asset) {
    // The index counts composite entries and their parts too, the same numbering that
    // ApplyBindingOverride takes. Fixed asset order means two assets with equal overrides give
    // equal lists, whatever order the overrides were made in.
    std::vector<std::tuple<std::string, int, std::string>> out;
    for (const auto& map : asset.actionMaps())
        for (const auto& action : map->actions())
            for (size_t i = 0; i < action->bindings().size(); ++i)
                if (action->bindings()[i].hasOverrides())
                    out.emplace_back(action->name, static_cast<int>(i),
                                     action->bindings()[i].overridePath);
    return out;
}

TEST_F(ActionTest, OverrideTakesThePlaceOfThePath) {
    engine::InputAction& gear = Action("GearUp");
    gear.ApplyBindingOverride(0, "<Keyboard>/e");
    gear.Enable();
    // The authored key must do nothing while the override stands. It is left down on purpose here,
    // and the press of E still triggers the action.
    Press(KeyCode::LeftShift);
    EXPECT_FALSE(gear.triggered());
    Press(KeyCode::E);
    EXPECT_TRUE(gear.triggered());

    gear.RemoveBindingOverride(0);
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
    // Left Shift has been down since the first press, so it has to go up before another press can
    // count.
    Release(KeyCode::LeftShift);
    Press(KeyCode::LeftShift);
    EXPECT_TRUE(gear.triggered());
}

TEST_F(ActionTest, OverridesRoundTripThroughJson) {
    Action("GearUp").ApplyBindingOverride(1, "<Gamepad>/dpad/up");
    // Index 1 of Steer is a part inside its composite: 0 is the composite, 1 and 2 are its parts,
    // and 3 is the stick. A single part can be overridden without touching the other.
    Action("Steer").ApplyBindingOverride(1, "<Keyboard>/leftArrow");
    Action("Look").ApplyBindingOverride(0, "<Gamepad>/leftStick");
    const std::string saved = asset->SaveBindingOverridesAsJson();

    // A second asset from the same source has the same binding ids, which is what lets the saved
    // text find its bindings there.
    auto fresh = input_test::MakeActions();
    ASSERT_TRUE(fresh->LoadBindingOverridesFromJson(saved));
    EXPECT_EQ(OverridesOf(*fresh), OverridesOf(*asset));
    // Saving what was loaded gives the same text again, so repeated saves do not drift.
    EXPECT_EQ(fresh->SaveBindingOverridesAsJson(), saved);
    // Without this count the comparisons above would also pass if both lists were empty.
    EXPECT_EQ(OverridesOf(*fresh).size(), 3u);
    EXPECT_EQ(log.Errors(), 0);
}

// Pins the exact text, including key order and the lack of spaces. A change here means that texts
// already saved may no longer load, and an asset without overrides still writes a complete
// document.
TEST_F(ActionTest, SavedTextIsOurOwnFormat) {
    Action("Throttle").ApplyBindingOverride(0, "<Keyboard>/upArrow");
    EXPECT_EQ(asset->SaveBindingOverridesAsJson(),
              R"({"version":1,"overrides":[{"action":"Vehicle/Throttle",)"
              R"("binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/upArrow"}]})");
    asset->RemoveAllBindingOverrides();
    EXPECT_EQ(asset->SaveBindingOverridesAsJson(), R"({"version":1,"overrides":[]})");
}

// By default a load first drops the overrides present: GearUp goes back from q to the saved e, and
// the one on LookBack disappears because the text does not mention it.
TEST_F(ActionTest, LoadingReplacesOverridesMadeSince) {
    Action("GearUp").ApplyBindingOverride(0, "<Keyboard>/e");
    const std::string saved = asset->SaveBindingOverridesAsJson();
    Action("GearUp").ApplyBindingOverride(0, "<Keyboard>/q");
    Action("LookBack").ApplyBindingOverride(0, "<Keyboard>/v");
    ASSERT_TRUE(asset->LoadBindingOverridesFromJson(saved));
    EXPECT_EQ(
        OverridesOf(*asset),
        (std::vector<std::tuple<std::string, int, std::string>>{{"GearUp", 0, "<Keyboard>/e"}}));
}

TEST_F(ActionTest, LoadingCanKeepOverridesItDoesNotMention) {
    Action("LookBack").ApplyBindingOverride(0, "<Keyboard>/v");
    Action("GearUp").ApplyBindingOverride(0, "<Keyboard>/e");
    auto other = input_test::MakeActions();
    other->FindAction("GearUp")->ApplyBindingOverride(0, "<Keyboard>/q");
    // Passing false merges instead of replacing. GearUp is in the text and takes its q, while
    // LookBack is not and keeps v.
    ASSERT_TRUE(asset->LoadBindingOverridesFromJson(other->SaveBindingOverridesAsJson(), false));
    EXPECT_EQ(Action("GearUp").bindings()[0].overridePath, "<Keyboard>/q");
    EXPECT_EQ(Action("LookBack").bindings()[0].overridePath, "<Keyboard>/v");
}

// Each parameter is one text that the loader has to refuse as a whole.
class CorruptOverridesTest : public ActionTest, public testing::WithParamInterface<const char*> {};

TEST_P(CorruptOverridesTest, BadTextKeepsTheBindingsAsTheyWere) {
    // An override is in place beforehand, so a loader that clears first and checks later would be
    // caught.
    Action("GearUp").ApplyBindingOverride(0, "<Keyboard>/e");
    const auto before = OverridesOf(*asset);
    EXPECT_FALSE(asset->LoadBindingOverridesFromJson(GetParam()));
    EXPECT_EQ(OverridesOf(*asset), before);
    // One error for each refused text, however many things are wrong with it.
    EXPECT_EQ(log.Errors(), 1);
}

// The texts go from the outside in: broken JSON, a root that is not an object, a missing,
// unsupported or non-numeric version, a wrong type for the list, and unknown keys. Then come
// entries that are not objects, lack a field, have a malformed id or path, or name the same
// binding twice. Strictness about unknown keys means that a new field needs a change to the loader
// too.
INSTANTIATE_TEST_SUITE_P(
    Texts, CorruptOverridesTest,
    testing::Values(
        "", "{", "not json at all", "[]", "null", R"({"overrides":[]})",
        R"({"version":2,"overrides":[]})", R"({"version":"1","overrides":[]})",
        R"({"version":1,"overrides":{}})", R"({"version":1,"overrides":[],"extra":0})",
        R"({"version":1,"overrides":[7]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","path":"<Keyboard>/k"}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"1234","path":"<Keyboard>/k"}]})",
        R"({"version":1,"overrides":[{"binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/k"}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":""}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"k"}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":7}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/k","more":1}]})",
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/k"},)"
        R"({"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/j"}]})",
        // The first entry is good: nothing of a bad text is applied, not even its good part.
        R"({"version":1,"overrides":[{"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/k"},{}]})"));

// A well-formed entry for a binding that no longer exists is not corruption, since actions can be
// removed after a player saved. It is skipped with a warning, the entry after it is still applied,
// and the load succeeds.
TEST_F(ActionTest, OverrideOfAnUnknownBindingIsSkippedWithAWarning) {
    const std::string text =
        R"({"version":1,"overrides":[{"action":"Vehicle/Gone","binding":"11111111-2222-4333-8444-555555555555","path":"<Keyboard>/k"},)"
        R"({"action":"Vehicle/Throttle","binding":"0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0","path":"<Keyboard>/k"}]})";
    EXPECT_TRUE(asset->LoadBindingOverridesFromJson(text));
    EXPECT_EQ(Action("Throttle").bindings()[0].overridePath, "<Keyboard>/k");
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Binding override skipped: no binding "
                             "11111111-2222-4333-8444-555555555555 on 'Vehicle/Gone'"));
}

TEST_F(ActionTest, OverrideChangesAreAnnounced) {
    std::vector<std::pair<engine::Object*, engine::InputActionChange>> changes;
    // The listener is tied to this object, which is declared after `changes` and so is destroyed
    // before it.
    auto owner = std::make_unique<engine::InputActionMap>();
    engine::InputSystem::onActionChange().AddListener(
        owner.get(),
        [&](engine::Object* o, engine::InputActionChange c) { changes.emplace_back(o, c); });
    Action("GearUp").ApplyBindingOverride(0, "<Keyboard>/e");
    // The argument is evaluated first, so the text is saved with the override in place and loading
    // it leaves the asset's bindings the same. It is announced all the same.
    asset->LoadBindingOverridesFromJson(asset->SaveBindingOverridesAsJson());
    using C = engine::InputActionChange;
    // Each change gives two announcements, and the second of each pair is checked below. The
    // single override names the action; the load names the asset as a whole and does not add a
    // pair for each binding.
    ASSERT_EQ(changes.size(), 4u);
    // The cast makes make_pair deduce engine::Object* for the first member, the same pair type as
    // the vector's elements.
    EXPECT_EQ(changes[1], std::make_pair(static_cast<engine::Object*>(&Action("GearUp")),
                                         C::BoundControlsChanged));
    EXPECT_EQ(changes[3],
              std::make_pair(static_cast<engine::Object*>(asset.get()), C::BoundControlsChanged));
}

// GearUp has bindings 0 and 1. Index 5 is refused with an error that names the call, the action
// and the count, and asking for the text of binding -1 gives an empty string.
TEST_F(ActionTest, BadBindingIndexIsAnError) {
    Action("GearUp").ApplyBindingOverride(5, "<Keyboard>/e");
    EXPECT_TRUE(log.Contains(
        "ApplyBindingOverride: binding index 5 is out of range on 'GearUp' (2 bindings)"));
    EXPECT_EQ(Action("GearUp").GetBindingDisplayString(-1).text, "");
}

// An action and binding index, the display options, and the text, layout name and control path
// expected for them.
struct DisplayCase {
    const char* action;
    int binding;
    Options options;
    BindingDisplayString expected;
};

class DisplayStringTest : public ActionTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayStringTest, GivesTextLayoutAndControlPath) {
    const DisplayCase& c = GetParam();
    const BindingDisplayString got = Action(c.action).GetBindingDisplayString(c.binding, c.options);
    EXPECT_EQ(got.text, c.expected.text);
    EXPECT_EQ(got.deviceLayoutName, c.expected.deviceLayoutName);
    EXPECT_EQ(got.controlPath, c.expected.controlPath);
}

// A single control gives its short name where it has one, so the trigger is RT unless short names
// are turned off. A composite joins its parts with slashes and leaves layout and control path
// empty, because no one control stands for it. For the stick axis the control path keeps the
// parent, as in leftStick/x.
INSTANTIATE_TEST_SUITE_P(
    Bindings, DisplayStringTest,
    testing::Values(
        DisplayCase{"Throttle", 0, Options::None, {"W", "Keyboard", "w"}},
        DisplayCase{"Throttle", 1, Options::None, {"RT", "Gamepad", "rightTrigger"}},
        DisplayCase{"Throttle",
                    1,
                    Options::DontUseShortDisplayNames,
                    {"Right Trigger", "Gamepad", "rightTrigger"}},
        DisplayCase{"Throttle", 0, Options::DontOmitDevice, {"W [Keyboard]", "Keyboard", "w"}},
        DisplayCase{"GearUp", 0, Options::None, {"Left Shift", "Keyboard", "leftShift"}},
        DisplayCase{"Steer", 0, Options::None, {"A/D", "", ""}},
        DisplayCase{"Steer", 3, Options::None, {"Left Stick X", "Gamepad", "leftStick/x"}},
        DisplayCase{"Move", 0, Options::None, {"W/A/S/D", "", ""}},
        DisplayCase{"Look", 0, Options::None, {"Delta", "Mouse", "delta"}}));

TEST_F(ActionTest, DisplayFollowsOverridesUnlessAskedNotTo) {
    // The override names a derived layout, so the text is that pad's own name for the button. The
    // authored binding stays readable through IgnoreBindingOverrides, which still gives Y.
    Action("GearUp").ApplyBindingOverride(1, "<ShapePadGamepadHID>/buttonSouth");
    const BindingDisplayString shown = Action("GearUp").GetBindingDisplayString(1);
    EXPECT_EQ(shown.text, "Cross");
    EXPECT_EQ(shown.deviceLayoutName, "ShapePadGamepadHID");
    EXPECT_EQ(shown.controlPath, "buttonSouth");
    EXPECT_EQ(Action("GearUp").GetBindingDisplayString(1, Options::IgnoreBindingOverrides).text,
              "Y");

    // A second override on the same binding replaces the first; nothing has to be removed in
    // between.
    Action("GearUp").ApplyBindingOverride(1, "<Gamepad>/dpad/up");
    EXPECT_EQ(Action("GearUp").GetBindingDisplayString(1).text, "D-Pad Up");
    EXPECT_EQ(Action("GearUp").GetBindingDisplayString(1).controlPath, "dpad/up");
}

// The relation includes a layout itself, ignores case and runs one way: the derived pad counts as
// a Gamepad, but a Gamepad does not count as the derived pad. An empty name is based on nothing.
TEST(InputLayouts, DerivedLayoutsAreBasedOnTheirBase) {
    using engine::InputSystem;
    EXPECT_TRUE(InputSystem::IsFirstLayoutBasedOnSecond("ShapePadGamepadHID", "Gamepad"));
    EXPECT_TRUE(InputSystem::IsFirstLayoutBasedOnSecond("Gamepad", "Gamepad"));
    EXPECT_TRUE(InputSystem::IsFirstLayoutBasedOnSecond("gamepad", "GAMEPAD"));
    EXPECT_FALSE(InputSystem::IsFirstLayoutBasedOnSecond("Gamepad", "ShapePadGamepadHID"));
    EXPECT_FALSE(InputSystem::IsFirstLayoutBasedOnSecond("Keyboard", "Gamepad"));
    EXPECT_FALSE(InputSystem::IsFirstLayoutBasedOnSecond("", "Gamepad"));
}

// The layout is the text between the angle brackets and the control is everything after the first
// slash, so a nested control such as dpad/up stays in one piece.
TEST(InputControlPaths, SplitOnlyWellFormedPaths) {
    std::string_view layout, control;
    EXPECT_TRUE(engine::InputControlPath::Split("<Gamepad>/dpad/up", layout, control));
    EXPECT_EQ(layout, "Gamepad");
    EXPECT_EQ(control, "dpad/up");
    // Each text breaks one rule: no layout name, no control, no brackets, no slash after the
    // bracket, or an empty segment at the end or in the middle. The text is streamed into the
    // message to show which one failed.
    for (const char* bad : {"", "<>/a", "<Gamepad>", "<Gamepad>/", "Gamepad/a", "<Gamepad>a",
                            "<Gamepad>/dpad/", "<Gamepad>/dpad//up"})
        EXPECT_FALSE(engine::InputControlPath::Split(bad, layout, control)) << bad;
}

}  // namespace
