/*
 * Checks the painted surfaces by sampling their pixels, and checks how a surface is put on an
 * object. The first test asks for the same texture twice to see that it is shared, then looks for
 * contrast within the paint. The second dresses one of two cubes and uses the other to show that
 * the change stays on the dressed one.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"

namespace {

using scenes::art::Surface;

class GameArtTest : public testing_support::WorldTest {};

TEST_F(GameArtTest, SurfacesArePaintedOnceAndTheRoadCarriesItsMarkings) {
    auto road = scenes::art::SurfaceTexture(Surface::RoadLanes);
    ASSERT_TRUE(road);
    EXPECT_EQ(scenes::art::SurfaceTexture(Surface::RoadLanes), road);
    EXPECT_GT(road->contentVersion(), 0u);  // applied, so the window uploads it
    // Bright paint at the edge lines and the centre dash, dark tarmac between them.
    const int w = road->width();
    // Row 3 crosses the dash, so the edge line, the dash and the tarmac at a quarter width can all
    // be read from it; the gap needs a row near the other end.
    EXPECT_GT(road->GetPixel(w / 20, 3).r, 0.8f);
    EXPECT_GT(road->GetPixel(w / 2, 3).r, 0.8f);
    EXPECT_LT(road->GetPixel(w / 2, road->height() - 3).r, 0.4f);  // the gap between dashes
    EXPECT_LT(road->GetPixel(w / 4, 3).r, 0.4f);
    for (Surface s : {Surface::Kerb, Surface::Grass, Surface::BusLivery, Surface::BrickFacade,
                      Surface::GlassFacade}) {
        auto t = scenes::art::SurfaceTexture(s);
        ASSERT_TRUE(t);
        // Two distant pixels that differ rule out a surface left in one flat colour.
        EXPECT_NE(t->GetPixel(0, 0), t->GetPixel(t->width() - 1, t->height() / 2 + 3));
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(GameArtTest, DressingGivesTheBoxItsOwnTexturedMaterial) {
    engine::GameObject* plain = engine::Primitives::Create(engine::PrimitiveType::Cube, "Plain");
    engine::GameObject* road = engine::Primitives::Create(engine::PrimitiveType::Cube, "Road");
    scenes::art::Dress(road, Surface::RoadLanes, {1.0f, 30.0f});
    auto material = road->GetComponent<engine::MeshRenderer>()->sharedMaterials().front();
    EXPECT_EQ(material->mainTexture(), scenes::art::SurfaceTexture(Surface::RoadLanes));
    EXPECT_EQ(material->mainTextureScale(), engine::Vector2(1.0f, 30.0f));
    EXPECT_EQ(material->color(), engine::Color::white());
    // The primitive's shared material is left alone.
    auto shared = plain->GetComponent<engine::MeshRenderer>()->sharedMaterials().front();
    EXPECT_EQ(shared->mainTexture(), nullptr);
    EXPECT_EQ(shared->mainTextureScale(), engine::Vector2(1.0f, 1.0f));

    // An object created without a renderer must give a logged message that names it, not a crash.
    scenes::art::Dress(engine::GameObject::Create("Empty"), Surface::Grass);
    EXPECT_TRUE(log.Contains("Dress: Empty has no material to dress"));
}

}  // namespace
