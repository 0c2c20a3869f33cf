/*
 * Checks how paint, spoilers, sirens, decals, neons and wheels change a built vehicle's look, and
 * what is recorded for them. Each test builds its own vehicle, calls a manager and reads the
 * outcome from the scene (materials, active flags, wheel radius), and often from the loadout held
 * by the customizer as well. An index of -1 stands for "none" in the loadout and in the managers.
 * Where wheel copies are replaced or removed, a world frame runs before the children are counted.
 */
#include <gtest/gtest.h>

#include "../../CustomizationTestSupport.h"

using engine::Color;

namespace customization_test {
namespace {

class AppearanceManagersTest : public CustomizationTest {
  protected:
    // Spoiler `i` must exist and its body renderer must hold at least one material; the first one
    // is taken as the painted one.
    static Color SpoilerColor(const TestVehicle& v, int i) {
        return v.spoilers->spoilers[i]->bodyRenderer->materials()[0]->GetColor("_BaseColor");
    }
    // Keeps the child order, which the wheel tests rely on: the authored tyre is at 0 and a fitted
    // copy comes after it.
    static std::vector<engine::GameObject*> ModelChildren(MOTA_WheelCollider* wheel) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : wheel->wheelModel->children())
            out.push_back(child->gameObject());
        return out;
    }
};

TEST_F(AppearanceManagersTest, TheFittedSpoilerWearsTheBodysNewColourAtOnce) {
    TestVehicle v = Build();
    // Fitted before any paint, so the colour has to reach a spoiler already on the vehicle.
    // Painting red and then blue shows that the later colour replaces the earlier one on body,
    // spoiler and loadout alike.
    v.spoilers->Upgrade(0);
    v.paints->Paint(Color(1, 0, 0, 1));
    v.paints->Paint(Color(0, 0, 1, 1));
    EXPECT_EQ(v.BodyColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(SpoilerColor(v, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(v.customizer->GetLoadout()->paint, Color(0, 0, 1, 1));
    // A spoiler fitted later takes the stored paint.
    v.spoilers->Upgrade(1);
    // Paint is not called again after the second spoiler is fitted, so its blue can only come from
    // the colour kept earlier.
    EXPECT_EQ(SpoilerColor(v, 1), Color(0, 0, 1, 1));
}

TEST_F(AppearanceManagersTest, PaintingChangesInstancesOnlyAndRestoreGivesEachPainterItsOwnColour) {
    TestVehicle v = Build();
    // A second painter without material stands first: the body's default must not shift to it.
    auto* broken = AddPart<MOTA_VehicleUpgrade_Paint>(v.paints->transform(), "Broken");
    auto* trim = AddPart<MOTA_VehicleUpgrade_Paint>(v.paints->transform(), "Trim");
    // One material object is both the trim painter's paint material and the stripe's shared
    // material, so the stripe's colour tells what that painter gives back.
    auto trimMaterial = std::make_shared<engine::Material>();
    trimMaterial->SetColor("_DiffuseColor", Color(0.9f, 0.9f, 0.9f, 1));
    trim->paintMaterial = trimMaterial;
    engine::GameObject* stripe = engine::Primitives::Create(engine::PrimitiveType::Cube, "Stripe");
    stripe->transform()->SetParent(v.root()->transform(), false);
    stripe->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(trimMaterial);
    // The body painter moves from index 0 to 1. Defaults matched to painters by a position that
    // skips the broken one would hand the body's 0.2/0.3/0.4 to the wrong painter. Initialize has
    // to follow the new list, so that the manager works with these three.
    v.paints->paints = {broken, v.paints->paints[0], trim};
    v.paints->Initialize();

    v.paints->Paint(Color(0, 1, 0, 1));
    EXPECT_TRUE(
        log.Contains("Body material is not selected for this painter, disabling this painter!"));
    // Still the authored colour while the vehicle is painted green: painting must work on a copy,
    // or every other user of this material would turn green too.
    EXPECT_EQ(materials.paint->GetColor("_DiffuseColor"), Color(0.2f, 0.3f, 0.4f, 1))
        << "the shared asset";
    v.paints->Restore();
    EXPECT_EQ(v.BodyColor(), Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(stripe->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]->GetColor(
                  "_DiffuseColor"),
              Color(0.9f, 0.9f, 0.9f, 1));
}

TEST_F(AppearanceManagersTest, NoneTakesTheSpoilerAndSirenOff) {
    TestVehicle v = Build();
    // Something is fitted first, so that -1 has a part to take off.
    v.spoilers->Upgrade(1);
    v.spoilers->Upgrade(-1);
    v.sirens->Upgrade(0);
    v.sirens->Upgrade(-1);
    for (const auto& s : v.spoilers->spoilers) EXPECT_FALSE(s->gameObject()->activeSelf());
    for (const auto& s : v.sirens->sirens) EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(v.customizer->GetLoadout()->spoiler, -1);
    EXPECT_EQ(v.customizer->GetLoadout()->siren, -1);
    // Siren 1 was never fitted here, only siren 0, so ShowAll has to switch parts on whatever the
    // loadout says. HideAll is its counterpart.
    v.customizer->ShowAll();
    EXPECT_TRUE(v.sirens->sirens[1]->gameObject()->activeSelf());
    EXPECT_TRUE(v.decals->decalRight->gameObject()->activeSelf());
    v.customizer->HideAll();
    EXPECT_FALSE(v.spoilers->spoilers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(v.neons->Neon()->gameObject()->activeSelf());
}

TEST_F(AppearanceManagersTest, ADecalOutsideTheListShowsButIsStoredAsNone) {
    TestVehicle v = Build();
    auto foreign = std::make_shared<engine::Material>();
    // Location 1 is the back. The material is applied as given, but the loadout can only hold an
    // index into the known decals, so one that is not found there is recorded as -1.
    v.decals->Upgrade(1, foreign);
    EXPECT_TRUE(v.decals->decalBack->gameObject()->activeSelf());
    EXPECT_EQ(v.decals->decalBack->GetComponent<engine::MeshRenderer>()->sharedMaterial(), foreign);
    EXPECT_EQ(v.customizer->GetLoadout()->decalIndexBack, -1);
    // Here the material is a known one and the location is not. The front index staying at -1
    // shows that an unknown location does not fall back to the front.
    v.decals->Upgrade(7, materials.decals[0]);
    EXPECT_EQ(v.customizer->GetLoadout()->decalIndexFront, -1);
    // Restore has to do both: hide the decal object and put the empty decal material back on it.
    v.decals->Restore();
    EXPECT_FALSE(v.decals->decalBack->gameObject()->activeSelf());
    EXPECT_EQ(v.decals->decalBack->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              materials.decalNull);
}

TEST_F(AppearanceManagersTest, ANeonIsMadeWhenTheVehicleHasNone) {
    TestVehicle v = Build();
    // A second manager without a neon object of its own. Its material list is filled by hand,
    // because Upgrade looks up the index there: neons[0] gives index 0.
    auto* bare = AddPart<MOTA_VehicleUpgrade_NeonManager>(v.customizer->transform(), "More Neons");
    bare->neons = materials.neons;
    bare->Upgrade(materials.neons[0]);
    ASSERT_NE(bare->Neon(), nullptr);
    EXPECT_EQ(bare->Neon()->gameObject()->name, "Neon");
    EXPECT_TRUE(bare->Neon()->gameObject()->activeSelf());
    EXPECT_EQ(bare->index, 0);
}

TEST_F(AppearanceManagersTest, WheelsAreMirroredOnTheRightAndSizedByTheirModel) {
    TestVehicle v = Build();
    v.wheels->UpdateWheel(1);
    for (MOTA_WheelCollider* wheel :
         {v.front->leftWheelCollider.get(), v.front->rightWheelCollider.get()}) {
        const auto children = ModelChildren(wheel);
        ASSERT_EQ(children.size(), 2u);
        EXPECT_FALSE(children[0]->activeSelf()) << "the authored tyre is hidden";
        EXPECT_TRUE(children[1]->activeSelf());
        // A wheel with positive local x is on the right. Its copy gets an x scale of -1, which
        // flips the model so that one asset serves both sides.
        const float mirrored = wheel->transform()->localPosition().x > 0.0f ? -1.0f : 1.0f;
        EXPECT_FLOAT_EQ(children[1]->transform()->localScale().x, mirrored);
        // The radius follows the fitted model: 0.6 for wheel 1, against 0.4 for wheel 0 and 0.5 as
        // authored in the next test.
        EXPECT_NEAR(wheel->WheelCollider()->radius, 0.6f, 1e-4f);
    }
}

TEST_F(AppearanceManagersTest, ChangingWheelsReplacesThePreviousCopies) {
    TestVehicle v = Build();
    // Three changes with no frame between them. If old copies stayed, the model would have four
    // children, the tyre and three copies, instead of two.
    v.wheels->UpdateWheel(0);
    v.wheels->UpdateWheel(1);
    v.wheels->UpdateWheel(0);
    world.Frame();
    EXPECT_EQ(ModelChildren(v.rear->leftWheelCollider.get()).size(), 2u);
    EXPECT_NEAR(v.rear->leftWheelCollider->WheelCollider()->radius, 0.4f, 1e-4f);
    v.wheels->Restore();
    world.Frame();
    const auto children = ModelChildren(v.rear->leftWheelCollider.get());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_FLOAT_EQ(v.rear->leftWheelCollider->WheelCollider()->radius, 0.5f);
}

TEST_F(AppearanceManagersTest, AWheelIndexPastTheAssetIsAnErrorAndChangesNothing) {
    TestVehicle v = Build();
    // The index must be checked before anything is touched: the index stays at -1 and the model
    // keeps its single authored child.
    v.wheels->UpdateWheel(4);
    EXPECT_TRUE(log.Contains("MOTA_ChangableWheels doesn't have that wheelIndex numbered 4"));
    EXPECT_EQ(v.wheels->wheelIndex, -1);
    EXPECT_EQ(ModelChildren(v.front->leftWheelCollider.get()).size(), 1u);
}

}  // namespace
}  // namespace customization_test
