/*
 * Checks terrain as ray targets, as ground for wheels and as a store of layer weights. The first
 * two go through a TerrainCollider fed with TerrainData in a physics world; the last uses the data
 * object alone.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"

using namespace physics_test;
using engine::Physics;
using engine::RaycastHit;
using engine::SplatMap;
using engine::TerrainData;

namespace {

class TerrainTest : public testing_support::WorldTest {
  protected:
    std::shared_ptr<TerrainData> Ramp() {
        auto data = std::make_shared<TerrainData>();
        data->SetHeightmapResolution(5);
        data->SetSize(Vector3(40, 10, 40));
        // Height rises along z: row r at 0.25·r of the 10 m range.
        std::vector<std::vector<float>> rows(5, std::vector<float>(5));
        // Five samples span 40 m, so rows lie 10 m apart at 0, 2.5, 5, 7.5 and 10 m: a steady rise
        // of 0.25 m per metre of z, the same at every x.
        for (int r = 0; r < 5; ++r)
            for (float& h : rows[r]) h = 0.25f * static_cast<float>(r);
        data->SetHeights(0, 0, rows);
        return data;
    }
};

TEST_F(TerrainTest, HeightFieldLiesFromTheTerrainCorner) {
    GameObject* go = GameObject::Create("Terrain");
    go->transform()->SetPosition(Vector3(100, 0, 100));
    auto data = Ramp();
    go->AddComponent<engine::Terrain>()->terrainData = data;
    auto* collider = go->AddComponent<engine::TerrainCollider>();
    collider->SetTerrainData(data);
    // Heights follow 0.25 · (z − 100), so z = 139 gives 9.75. Points between samples check the
    // interpolation, and the changing x must make no difference.
    struct {
        float x, z, height;
    } cases[] = {{105, 101, 0.25f}, {120, 120, 5}, {130, 139, 9.75f}, {110, 110, 2.5f}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, 50, c.z), Vector3(0, -1, 0), hit)) << c.x;
        EXPECT_NEAR(hit.point.y, c.height, 1e-3f) << c.x << "," << c.z;
        EXPECT_EQ(hit.collider.get(), collider);
    }
    // z = 110 lies over the field but x = 90 is 10 m before its corner; a field centred on the
    // transform would be hit here.
    EXPECT_FALSE(Physics::Raycast(Vector3(90, 50, 110), Vector3(0, -1, 0)));
    EXPECT_EQ(collider->bounds().min(), Vector3(100, 0, 100));
    EXPECT_EQ(collider->bounds().max(), Vector3(140, 10, 140));

    // New heights rebuild the field before the next step.
    data->SetHeights(0, 0, {{1, 1, 1, 1, 1}});
    // The collider is not given the data again; it has to notice the change in the object it
    // shares.
    world.RunFrames(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(105, 50, 100.5f), Vector3(0, -1, 0), hit));
    // Only row 0 was raised to 10 m; row 1 stays at 2.5, so the ground drops 7.5 m over the first
    // 10 m. Half a metre in, that is 9.625.
    EXPECT_NEAR(hit.point.y, 10.0f - 7.5f * 0.05f, 1e-3f);
    ASSERT_EQ(engine::Terrain::activeTerrains().size(), 1u);
    EXPECT_EQ(engine::Terrain::activeTerrains()[0]->GetPosition(), Vector3(100, 0, 100));
}

TEST_F(TerrainTest, WheelsStandOnTheTerrain) {
    GameObject* go = GameObject::Create("Terrain");
    // The field starts at the transform, so half its 200 m size is taken off to put the vehicle
    // over the middle.
    go->transform()->SetPosition(Vector3(-100, 0, -100));
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(9);
    data->SetSize(Vector3(200, 10, 200));
    go->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    Vehicle v = MakeVehicle(Vector3(0, 1.4f, 0));
    world.RunFor(3.0f);
    for (WheelCollider* w : v.wheels) {
        engine::WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject()->name, "Terrain");
    }
    // After 3 s the body has settled 8.2 cm below its starting height.
    EXPECT_NEAR(v.body->position().y, 1.318f, 0.01f);
}

TEST(TerrainDataTest, SplatMapHoldsWeightsPerLayer) {
    engine::Debug::Capture log;
    TerrainData data;
    data.SetAlphamapSize(4, 3, 2);
    EXPECT_EQ(data.alphamapWidth(), 4);
    EXPECT_EQ(data.alphamapHeight(), 3);
    EXPECT_EQ(data.alphamapLayers(), 2);
    SplatMap all = data.GetAlphamaps(0, 0, 4, 3);
    EXPECT_EQ(all.Length(), 4 * 3 * 2);
    // Windows are asked for as x, y, width, height, but cells are read as y, x, layer: this is the
    // last cell. A new map gives layer 0 the full weight.
    EXPECT_EQ(all.Get(2, 3, 0), 1.0f);
    EXPECT_EQ(all.Get(2, 3, 1), 0.0f);
    SplatMap patch = data.GetAlphamaps(1, 1, 1, 1);
    patch.Set(0, 0, 0, 0.0f);
    patch.Set(0, 0, 1, 1.0f);
    data.SetAlphamaps(1, 1, patch);
    all = data.GetAlphamaps(0, 0, 4, 3);
    EXPECT_EQ(all.Get(1, 1, 1), 1.0f);  // [y][x][layer]
    // The neighbour at x = 2 keeps its old weights, so the patch wrote only its own cell.
    EXPECT_EQ(all.Get(1, 2, 1), 0.0f);
    // Windows reaching outside are clipped; bad indices are errors.
    EXPECT_EQ(data.GetAlphamaps(3, 2, 5, 5).Length(), 1 * 1 * 2);
    EXPECT_EQ(all.Get(3, 0, 0), 0.0f);
    EXPECT_EQ(data.GetNormalizedHeight(-1, 0), 0.0f);
    // The reads at y = 3, past the last row 2, and at −1 each return 0 and log one error; the
    // clipped window logs none.
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
