/*
 * Checks material properties, keywords, JSON loading and textures, and above all when a renderer
 * copies a material. Shared accessors hand out the asset itself, while material() and materials()
 * replace slots with copies owned by that renderer on first access. The tests tell the two apart
 * by comparing pointers, then edit a copy and look at the asset. Bad input is reported to the log
 * and skipped.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::WorldTest {
  protected:
    // Built anew for each test, so a colour or texture set on it can't reach another one.
    std::shared_ptr<Material> paint = [] {
        auto m = std::make_shared<Material>();
        m->name = "Body";
        m->SetColor("_DiffuseColor", Color::red());
        return m;
    }();
    MeshRenderer* MakeRenderer(std::vector<std::shared_ptr<Material>> slots) {
        auto* r = GameObject::Create("bus")->AddComponent<MeshRenderer>();
        r->SetSharedMaterials(std::move(slots));
        return r;
    }
};

TEST_F(MaterialTest, PropertiesByNameAndById) {
    Material m;
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_FALSE(m.HasProperty("_BlurIntensity"));
    EXPECT_EQ(m.GetFloat("_BlurIntensity"), 0.0f);
    const int blur = Shader::PropertyToID("_BlurIntensity");
    m.SetFloat(blur, 0.25f);
    EXPECT_TRUE(m.HasProperty("_BlurIntensity"));
    EXPECT_FLOAT_EQ(m.GetFloat("_BlurIntensity"), 0.25f);
    m.SetColor("_EmissionColor", Color(2, 1, 0, 1));
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_EmissionColor")), Color(2, 1, 0, 1));
    // A colour that was never set reads as clear, while color() on a new material is white.
    EXPECT_EQ(m.GetColor("_Missing"), Color::clear());
}

TEST_F(MaterialTest, KeywordsAreASetWithoutEmptyNames) {
    Material m;
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("");
    // Enabling a keyword twice keeps one entry, and the empty name is dropped.
    EXPECT_EQ(m.shaderKeywords(), std::vector<std::string>{"_EMISSION"});
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, PerRendererInstancesLeaveTheSharedMaterialAlone) {
    auto* a = MakeRenderer({paint, paint});
    auto* b = MakeRenderer({paint});
    const auto& mine = a->materials();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_NE(mine[0], paint);
    // Both slots held the same asset, yet each gets its own copy, so painting slot 0 leaves slot 1
    // red.
    EXPECT_NE(mine[0], mine[1]);
    EXPECT_EQ(mine[0]->name, "Body (Instance)");
    mine[0]->SetColor("_DiffuseColor", Color::blue());
    EXPECT_EQ(paint->GetColor("_DiffuseColor"), Color::red());
    EXPECT_EQ(b->sharedMaterial(), paint);
    EXPECT_EQ(mine[1]->GetColor("_DiffuseColor"), Color::red());
}

TEST_F(MaterialTest, InstancesAreMadeOnceAndThenAreTheSharedSlots) {
    auto* r = MakeRenderer({paint});
    auto first = r->material();
    EXPECT_EQ(r->material(), first);
    EXPECT_EQ(r->materials()[0], first);
    // A painter that looks for slots holding the asset finds none on the second pass.
    EXPECT_NE(r->sharedMaterials()[0], paint);
    r->SetSharedMaterial(paint);
    // Putting the asset back drops the copy, and the next access makes a new one. The variable
    // first keeps the old copy alive, so the two addresses can't coincide.
    EXPECT_NE(r->material(), first);
}

TEST_F(MaterialTest, MaterialOnlyCopiesTheFirstSlot) {
    auto glass = std::make_shared<Material>();
    auto* r = MakeRenderer({paint, glass});
    // Called for its side effect: it copies slot 0 and must leave slot 1 pointing at the asset.
    r->material();
    EXPECT_EQ(r->sharedMaterials()[1], glass);
}

TEST_F(MaterialTest, AssignedMaterialsAreNotCopiedAgain) {
    auto* r = MakeRenderer({});
    EXPECT_EQ(r->material(), nullptr);
    r->SetMaterial(paint);
    // A material given through SetMaterial counts as the renderer's own, so reading it returns the
    // same pointer.
    EXPECT_EQ(r->material(), paint);
}

TEST_F(MaterialTest, ReadsJsonAndReportsBadMembers) {
    Material m;
    m.name = "Lamp";
    // One bad member doesn't stop the load: the string under floats is skipped with a log line and
    // the rest is read. A colour with three numbers gets an alpha of 1.
    m.FromJson(nlohmann::json::parse(R"({"type":"Material","shader":"Lamp/Emissive",
        "color":[1,0.5,0,1],"colors":{"_EmissionColor":[1,1,1]},"floats":{"_Glow":2,"_Bad":"x"},
        "keywords":["_EMISSION"],"renderQueue":3000})"));
    EXPECT_EQ(m.shader()->name, "Lamp/Emissive");
    EXPECT_EQ(m.shader(), Shader::Find("Lamp/Emissive"));
    EXPECT_EQ(m.color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::white());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(m.HasProperty("_Bad"));
    EXPECT_TRUE(log.Contains("Material Lamp: float \"_Bad\" skipped"));
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.renderQueue, 3000);
}

TEST_F(MaterialTest, TexturePixelsAndBadAccess) {
    Texture2D t(2, 2);
    t.SetPixel(1, 1, Color::red());
    EXPECT_EQ(t.GetPixel(1, 1), Color::red());
    // Column 2 lies outside a 2 x 2 texture and reads as clear.
    EXPECT_EQ(t.GetPixel(2, 0), Color::clear());
    t.SetPixel(-1, 0, Color::red());
    EXPECT_EQ(log.Errors(), 1);
    // Loading replaces the size and fills every pixel with the colour, so column 2 now exists and
    // is blue.
    t.FromJson(
        nlohmann::json::parse(R"({"type":"Texture2D","width":3,"height":1,"color":[0,0,1,1]})"));
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixel(2, 0), Color::blue());
}

TEST_F(MaterialTest, TextureSwapOnOneRendererOnly) {
    auto skin = std::make_shared<Texture2D>(1, 1);
    auto* a = MakeRenderer({paint});
    auto* b = MakeRenderer({paint});
    // material() makes the copy first, so the texture goes to this renderer's material and not to
    // the shared one.
    a->material()->SetMainTexture(skin);
    EXPECT_EQ(a->material()->mainTexture(), skin);
    EXPECT_EQ(b->sharedMaterial()->mainTexture(), nullptr);
}

}  // namespace
