/*
 * Follows a vehicle's loadout from a change on one of its managers, through the customizer, into
 * Preferences and back onto a newly built vehicle. The managers for paint, parts, upgrades and
 * tuning change the vehicle and the loadout together; with auto-save on, the customizer then
 * stores the loadout as JSON under its saveFileName. Building a vehicle reads that key, so tests
 * that need stored data write it before they call Build. The later tests feed in broken,
 * out-of-range or unknown values and check what the vehicle wears and what the log says.
 */
#include <gtest/gtest.h>

#include "../CustomizationTestSupport.h"
#include "engine/data/Preferences.h"

#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Engine.h"

using engine::Color;
using engine::Preferences;

namespace customization_test {
namespace {

// Adds nothing to the fixture; it gives the suite its name and is the base of CorruptLoadoutTest.
class CustomizerTest : public CustomizationTest {};

TEST_F(CustomizerTest, AVehicleWithoutAStoredLoadoutWearsItsOwnParts) {
    TestVehicle v = Build();
    MOTA_CustomizationLoadout* loadout = v.customizer->GetLoadout();
    EXPECT_EQ(v.customizer->saveFileName, "TestBus");
    // An index of -1 means that nothing is chosen, since 0 is already the first part of a list.
    // Levels count from 0, which is no upgrade.
    for (int index : {loadout->spoiler, loadout->siren, loadout->wheel, loadout->decalIndexFront,
                      loadout->decalIndexBack, loadout->decalIndexLeft, loadout->decalIndexRight,
                      loadout->neonIndex})
        EXPECT_EQ(index, -1);
    for (int level :
         {loadout->engineLevel, loadout->handlingLevel, loadout->brakeLevel, loadout->speedLevel})
        EXPECT_EQ(level, 0);
    // The alpha of 0 marks a paint that was never chosen: the loadout holds white, yet the body
    // keeps its own colour.
    EXPECT_EQ(loadout->paint, Color(1, 1, 1, 0));
    EXPECT_EQ(v.BodyColor(), Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CustomizerTest, TheLoadoutIsStoredInFieldOrderAndReadBack) {
    MOTA_CustomizationLoadout loadout;
    loadout.spoiler = 1;
    loadout.customizationData->cambersFront = -2.5f;
    const std::string text = loadout.ToJsonText();
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and with it the order of the first fields.
    EXPECT_EQ(
        text.rfind(
            "{\"paint\":{\"r\":1.0,\"g\":1.0,\"b\":1.0,\"a\":0.0},\"spoiler\":1,\"siren\":-1,", 0),
        0u)
        << text;
    EXPECT_NE(text.find("\"neonIndex\":-1,\"customizationData\":{\"initialized\":false,"),
              std::string::npos);
    // The second argument names the loadout in messages; it has no part in the parsing.
    auto back = MOTA_CustomizationLoadout::FromJsonText(text, "key");
    EXPECT_EQ(back->spoiler, 1);
    EXPECT_FLOAT_EQ(back->customizationData->cambersFront, -2.5f);
    // Comparing the whole text again also covers the fields that are not checked one by one: a
    // field written but not read back would return to its default and change the text.
    EXPECT_EQ(back->ToJsonText(), text);
}

TEST_F(CustomizerTest, EverythingChangedSurvivesARestart) {
    {
        TestVehicle v = Build();
        v.paints->Paint(Color(1, 0, 0, 1));
        v.spoilers->Upgrade(1);
        v.sirens->Upgrade(0);
        v.wheels->UpdateWheel(1);
        v.upgrades->UpgradeEngine();
        // Upgraded twice on purpose, so that the stored level of 2 cannot be mistaken for a flag
        // that is merely on.
        v.upgrades->UpgradeEngine();
        v.upgrades->UpgradeBrake();
        v.upgrades->UpgradeHandling();
        v.upgrades->UpgradeSpeed();
        v.decals->Upgrade(0, materials.decals[2]);
        v.decals->Upgrade(3, materials.decals[1]);
        v.neons->Upgrade(materials.neons[1]);
        v.tuning->SetFrontCambers(-3.0f);
        v.tuning->SetRearSuspensionsSpringForce(52000.0f);
        v.tuning->SetFrontSuspensionsTargetPos(0.7f);
        // Destroyed at once and not at the end of a frame, so the first vehicle is gone before the
        // store is closed.
        engine::Object::DestroyImmediate(v.root());
    }
    // Closing and reopening the store on the same directory stands for the restart: what the next
    // vehicle wears must have reached the disk.
    Preferences::Close();
    Preferences::Open(dir.path().string());

    TestVehicle v = Build();
    EXPECT_EQ(v.BodyColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(v.spoilers->spoilerIndex, 1);
    EXPECT_FALSE(v.spoilers->spoilers[0]->gameObject()->activeSelf());
    EXPECT_TRUE(v.spoilers->spoilers[1]->gameObject()->activeSelf());
    // The spoiler has a renderer of its own, so the stored paint must reach it as well as the
    // body.
    EXPECT_EQ(v.spoilers->spoilers[1]->bodyRenderer->materials()[0]->GetColor("_BaseColor"),
              Color(1, 0, 0, 1));
    EXPECT_TRUE(v.sirens->sirens[0]->gameObject()->activeSelf());
    EXPECT_FALSE(v.sirens->sirens[1]->gameObject()->activeSelf());
    EXPECT_EQ(v.wheels->wheelIndex, 1);
    EXPECT_NEAR(v.front->leftWheelCollider->WheelCollider()->radius, 0.6f, 1e-4f);
    EXPECT_EQ(v.upgrades->EngineLevel(), 2);
    // Two engine levels bring the torque from 300 to 300 * 1.08 = 324.
    EXPECT_FLOAT_EQ(v.engine->maximumTorqueAsNM, 300.0f * 1.08f);
    EXPECT_EQ(v.upgrades->BrakeLevel(), 1);
    EXPECT_EQ(v.upgrades->HandlingLevel(), 1);
    EXPECT_EQ(v.upgrades->SpeedLevel(), 1);
    // The first argument of the decal upgrade picks the side: 0 was the front and 3 the right. The
    // back was never set and stays at -1 with its object switched off.
    EXPECT_EQ(v.decals->index_decalFront, 2);
    EXPECT_EQ(v.decals->index_decalRight, 1);
    EXPECT_EQ(v.decals->index_decalBack, -1);
    EXPECT_TRUE(v.decals->decalFront->gameObject()->activeSelf());
    EXPECT_FALSE(v.decals->decalBack->gameObject()->activeSelf());
    EXPECT_EQ(v.decals->decalFront->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              materials.decals[2]);
    EXPECT_EQ(v.neons->index, 1);
    EXPECT_TRUE(v.neons->Neon()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->camber, -3.0f);
    // Tuning is set per axle, so the checks read single wheels, left for the camber and right for
    // the springs, on the axle that was changed.
    EXPECT_FLOAT_EQ(v.rear->rightWheelCollider->WheelCollider()->suspensionSpring.spring, 52000.0f);
    EXPECT_FLOAT_EQ(v.front->rightWheelCollider->WheelCollider()->suspensionSpring.targetPosition,
                    0.7f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CustomizerTest, DeleteForgetsTheStoredLoadoutAndPutsTheAuthoredPartsBack) {
    TestVehicle v = Build();
    v.paints->Paint(Color(0, 0, 1, 1));
    v.spoilers->Upgrade(0);
    v.wheels->UpdateWheel(0);
    v.upgrades->UpgradeEngine();
    v.decals->Upgrade(1, materials.decals[0]);
    v.neons->Upgrade(materials.neons[0]);
    v.tuning->SetFrontCambers(4.0f);
    // Makes sure that there was something to delete; otherwise the check for a missing key below
    // would pass without proof.
    ASSERT_TRUE(Preferences::HasKey("TestBus"));

    v.customizer->Delete();
    // Gives anything that reacts to the restored parts a frame in which it could save again,
    // before the key is looked for.
    world.Frame();

    EXPECT_FALSE(Preferences::HasKey("TestBus")) << "a tuning restore must not write the key back";
    EXPECT_EQ(v.BodyColor(), Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_FALSE(v.spoilers->spoilers[0]->gameObject()->activeSelf());
    EXPECT_EQ(v.wheels->wheelIndex, -1);
    // Back to the authored radius of 0.5, and the torque below to 300 without the factor of the
    // engine upgrade.
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->WheelCollider()->radius, 0.5f);
    EXPECT_FLOAT_EQ(v.engine->maximumTorqueAsNM, 300.0f);
    EXPECT_FALSE(v.decals->decalBack->gameObject()->activeSelf());
    EXPECT_FALSE(v.neons->Neon()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(v.front->leftWheelCollider->camber, 0.0f);
    EXPECT_EQ(v.customizer->GetLoadout()->engineLevel, 0);

    // The next change with auto-save writes a fresh loadout.
    v.sirens->Upgrade(1);
    // Only the siren may be set in the new text. An engine level or spoiler from before would mean
    // that Delete had cleared the store but not the loadout in memory.
    auto stored =
        MOTA_CustomizationLoadout::FromJsonText(Preferences::GetString("TestBus"), "TestBus");
    EXPECT_EQ(stored->siren, 1);
    EXPECT_EQ(stored->engineLevel, 0);
    EXPECT_EQ(stored->spoiler, -1);
}

TEST_F(CustomizerTest, TwoVehiclesWithOneKeyShareTheirLoadout) {
    TestVehicle a = Build("Twin");
    a.sirens->Upgrade(1);
    // The key comes from the vehicle's name, so the second "Twin" reads what the first one stored
    // while the first still exists.
    TestVehicle b = Build("Twin");
    EXPECT_EQ(b.sirens->sirenIndex, 1);
}

TEST_F(CustomizerTest, WithoutAutoSaveAChangeStaysInTheLoadoutUntilSaved) {
    TestVehicle v = Build();
    v.customizer->autoSave = false;
    v.sirens->Upgrade(1);
    // The loadout in memory follows the change at once; only the step into Preferences waits for
    // Save.
    EXPECT_EQ(v.customizer->GetLoadout()->siren, 1);
    EXPECT_FALSE(Preferences::HasKey("TestBus"));
    v.customizer->Save();
    EXPECT_TRUE(Preferences::HasKey("TestBus"));
}

// One stored text with the outcome expected of it. The name also becomes part of the test's name.
struct CorruptCase {
    const char* name;
    const char* text;
    const char* error;  ///< a line the load must write
    int spoiler;        ///< what the vehicle wears afterwards
    int engineLevel;
};

class CorruptLoadoutTest : public CustomizerTest,
                           public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptLoadoutTest, NeitherThrowsNorHalfAppliesAndTheStoreKeepsItsText) {
    const CorruptCase& c = GetParam();
    // Has to come before Build, because the loadout is read while the vehicle is being built.
    Preferences::SetString("TestBus", c.text);
    TestVehicle v = Build();
    EXPECT_EQ(v.spoilers->spoilerIndex, c.spoiler);
    EXPECT_EQ(v.upgrades->EngineLevel(), c.engineLevel);
    bool found = false;
    // Any line may hold the text, since one load can write several messages.
    for (const auto& line : log.Lines()) found |= line.text.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << c.name;
    // Values brought into range on loading stay in memory; the stored text must come through
    // unchanged, even when it cannot be read.
    EXPECT_EQ(Preferences::GetString("TestBus"), c.text) << "loading never writes";
}

// Text that does not parse, or a field of the wrong type, drops the whole loadout:
// "MistypedTuning" loses its valid spoiler 1 as well. Numbers out of range are corrected one by
// one: level 9 becomes 5, level -4 becomes 0 and index -7 becomes -1. Index 2 passes the parsing,
// as only the spoiler manager knows how long its list is, and is refused there while engine level
// 1 is kept. The lambda supplies the test names, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptLoadoutTest,
    testing::Values(
        CorruptCase{"NotJson", "{\"spoiler\": 1,", "the loadout \"TestBus\"", -1, 0},
        CorruptCase{"NotAnObject", "[1, 2, 3]", "is not a loadout of this game", -1, 0},
        CorruptCase{"AnotherLayout", "{\"spoiler\": \"wing\", \"engineLevel\": 3}",
                    "is not a loadout of this game", -1, 0},
        CorruptCase{"MistypedTuning", "{\"spoiler\": 1, \"customizationData\": {\"ABS\": 3}}",
                    "is not a loadout of this game", -1, 0},
        CorruptCase{"MistypedColour", "{\"spoiler\": 1, \"paint\": {\"r\": \"red\"}}",
                    "is not a loadout of this game", -1, 0},
        CorruptCase{"LevelTooHigh", "{\"spoiler\": 1, \"engineLevel\": 9}", "out of range", 1, 5},
        CorruptCase{"LevelNegative", "{\"spoiler\": 0, \"engineLevel\": -4}", "out of range", 0, 0},
        CorruptCase{"IndexBelowNone", "{\"spoiler\": -7, \"engineLevel\": 2}", "out of range", -1,
                    2},
        CorruptCase{"IndexPastTheList", "{\"spoiler\": 2, \"engineLevel\": 1}",
                    "There is no spoiler numbered 2", -1, 1}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(CustomizerTest, StoredColoursOutsideTheirRangeAreClamped) {
    struct Case {
        const char* text;
        Color paint, headlight, smoke;
        bool clamped;  ///< an error line is expected
    };
    const Color white(1, 1, 1, 1);
    // Paint allows an alpha up to 1.5, so 1.5 passes untouched and 9 is cut to 1.5, while the
    // smoke's alpha of 7 is cut to 1. Channels missing from the text keep their default, as green
    // and blue of the smoke stay 1.
    const Case cases[] = {
        {"{\"paint\": {\"r\": 1, \"g\": 0.5, \"b\": 0, \"a\": 1.5}}", Color(1, 0.5f, 0, 1.5f),
         white, white, false},
        {"{\"paint\": {\"r\": 255, \"g\": -3, \"b\": 0.2, \"a\": 9}}", Color(1, 0, 0.2f, 1.5f),
         white, white, true},
        {"{\"customizationData\": {\"headlightColor\": {\"r\": 4, \"g\": -1, \"b\": 0.5}}}",
         Color(1, 1, 1, 0), Color(1, 0, 0.5f, 1), white, true},
        {"{\"customizationData\": {\"wheelSmokeColor\": {\"r\": 0.2, \"a\": 7}}}",
         Color(1, 1, 1, 0), white, Color(0.2f, 1, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each case, or the message of one case would count for the next.
        log.sink().Clear();
        auto loadout = MOTA_CustomizationLoadout::FromJsonText(c.text, "TestBus");
        EXPECT_EQ(loadout->paint, c.paint);
        EXPECT_EQ(loadout->customizationData->headlightColor, c.headlight);
        EXPECT_EQ(loadout->customizationData->wheelSmokeColor, c.smoke);
        // Compared with the flag and not just expected, so the first case also proves that values
        // in range write no such line.
        EXPECT_EQ(log.Contains("The stored the loadout \"TestBus\" holds values out of range; they "
                               "were brought into range"),
                  c.clamped);
    }
}

TEST_F(CustomizerTest, IndicesPastEveryListFitNothing) {
    // These indices all pass the parsing; each manager has to compare them with its own list. The
    // left decal is valid and shows that a bad neighbour does not take it down.
    Preferences::SetString(
        "TestBus",
        "{\"siren\": 5, \"wheel\": 9, \"decalIndexFront\": 3, \"decalIndexLeft\": 0, "
        "\"neonIndex\": 2}");
    TestVehicle v = Build();
    EXPECT_EQ(v.sirens->sirenIndex, -1);
    EXPECT_EQ(v.wheels->wheelIndex, -1);
    EXPECT_EQ(v.decals->index_decalFront, -1);
    EXPECT_FALSE(v.decals->decalFront->gameObject()->activeSelf());
    EXPECT_EQ(v.decals->index_decalLeft, 0);
    EXPECT_EQ(v.neons->index, -1);
    EXPECT_FALSE(v.neons->Neon()->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("MOTA_ChangableWheels doesn't have that wheelIndex numbered 9"));
}

TEST_F(CustomizerTest, ManagersWithoutACustomizerSkipWithAnErrorLine) {
    // Built with this option the vehicle has no customizer for the managers to find, which is what
    // the expected log line reports.
    TestVehicle v = Build("Plain", {.customizer = true});
    auto* spoilers = AddPart<MOTA_VehicleUpgrade_SpoilerManager>(v.root()->transform(), "Spoilers");
    auto* spoiler = AddPart<MOTA_VehicleUpgrade_Spoiler>(spoilers->transform(), "Spoiler");
    spoilers->spoilers = {spoiler};
    // Called by hand, as no customizer is there to initialise the managers.
    spoilers->Initialize();
    spoilers->Upgrade(0);
    EXPECT_TRUE(log.Contains("Customizer component couldn't found on the Plain!"));
    // The vehicle's name would have been the key, so its absence shows that the upgrade stored
    // nothing.
    EXPECT_FALSE(Preferences::HasKey("Plain"));
    auto* upgrades = AddPart<MOTA_VehicleUpgrade_UpgradeManager>(v.root()->transform(), "Upgrades");
    upgrades->Initialize();
    // With no loadout to read from, the level has to come back as 0 and not fail.
    EXPECT_EQ(upgrades->EngineLevel(), 0);
}

TEST_F(CustomizerTest, InitialisingWhenWakingSetsTheManagersBeforeAnyPartStarts) {
    // Stored first, because this customizer reads its loadout as early as waking.
    Preferences::SetString("Early", "{\"siren\": 1}");
    MOTA_VehicleUpgrade_SirenManager* sirens = nullptr;
    {
        // The initialisation method and the siren list are set inside the scope, before the
        // vehicle comes to life as a whole.
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Early");
        root->AddComponent<engine::Rigidbody>();
        root->AddComponent<MOTA_CarController>();
        auto* customizer = AddPart<MOTA_Customizer>(root->transform(), "MOTA_Customizer");
        customizer->initializeMethod = MOTA_Customizer::InitializeMethod::WhenWaking;
        sirens = AddPart<MOTA_VehicleUpgrade_SirenManager>(customizer->transform(), "Sirens");
        sirens->sirens = {AddPart<MOTA_VehicleUpgrade_Siren>(sirens->transform(), "A"),
                          AddPart<MOTA_VehicleUpgrade_Siren>(sirens->transform(), "B")};
    }
    // Checked right after the scope closes, with no frame run, so the index cannot have come from
    // a later start.
    EXPECT_EQ(sirens->sirenIndex, 1);
    EXPECT_TRUE(sirens->sirens[1]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace customization_test
