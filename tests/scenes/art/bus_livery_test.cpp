/*
 * Checks that the bus body's texture coordinates and its painted livery agree. The first test goes
 * from mesh normals to livery areas: the areas must not overlap, and a vertex must sample the one
 * for its face. The second goes from areas to pixels and checks the paint at chosen points,
 * without looking at the mesh. Both index the same area table by face, so together they tie the
 * geometry to the paint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestWorld.h"
#include "art/BusLivery.h"
#include "art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "prefabs/CityBusShell.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using scenes::FaceUv;

class BusLiveryTest : public testing_support::WorldTest {};

// The values index BusLiveryFaces(), so their order must match the order of its areas.
enum Face { Right, Left, Roof, Floor, Front, Back };

bool Inside(Vector2 uv, const FaceUv& area) {
    return uv.x >= area.min.x && uv.x <= area.max.x && uv.y >= area.min.y && uv.y <= area.max.y;
}

// Takes the first axis whose component passes 0.5, x before y before z. (0, 0, -1) gives Back, and
// so does a normal that passes no test, such as a zero one.
int FaceOf(Vector3 n) {
    if (n.x > 0.5f) return Right;
    if (n.x < -0.5f) return Left;
    if (n.y > 0.5f) return Roof;
    if (n.y < -0.5f) return Floor;
    return n.z > 0.5f ? Front : Back;
}

TEST_F(BusLiveryTest, EachFaceOfTheBodyShowsItsOwnAreaOfTheLivery) {
    const scenes::BoxFaceUvs& areas = scenes::art::BusLiveryFaces();
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            // Apart means that one area ends before the other begins along u or along v. Touching
            // edges pass, so neighbours may share a border.
            const bool apart = areas[a].max.x <= areas[b].min.x ||
                               areas[b].max.x <= areas[a].min.x ||
                               areas[a].max.y <= areas[b].min.y || areas[b].max.y <= areas[a].min.y;
            EXPECT_TRUE(apart) << "areas " << a << " and " << b << " overlap";
        }
    engine::GameObject* shell =
        scenes::AddCityBusShell(engine::GameObject::Create("Bus")->transform());
    const auto mesh = shell->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    const auto& uv = mesh->uv();
    const auto& normals = mesh->normals();
    // The loop reads normals at uv's index, so unequal counts must end the test here.
    ASSERT_EQ(uv.size(), normals.size());
    int misplaced = 0;
    for (size_t i = 0; i < uv.size(); ++i)
        if (!Inside(uv[i], areas[FaceOf(normals[i])])) ++misplaced;
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BusLiveryTest, TheBackAndTheRoofShowTheirOwnPaintNotTheSidesWindows) {
    enum Kind { Paint, Glass, Stripe, Red };
    struct Case {
        Face face;
        float s, t;  ///< 0..1 along the face's u and v
        Kind kind;
        const char* what;
    };
    const Case cases[] = {
        {Back, 0.5f, 2.1f / 2.8f, Glass, "the rear window"},
        {Back, 0.1f, 1.5f / 2.8f, Paint, "the back beside the engine louvres"},
        {Back, 0.11f, 0.9f / 2.8f, Red, "a tail lamp"},
        {Front, 0.5f, 1.7f / 2.8f, Glass, "the windscreen"},
        {Front, 0.5f, 0.75f / 2.8f, Paint, "the front below the windscreen"},
        {Right, 3.0f / 12.0f, 1.9f / 2.8f, Glass, "a side window"},
        {Right, 3.0f / 12.0f, 0.95f / 2.8f, Stripe, "the side's stripe"},
        {Left, 0.5f, 0.6f / 2.8f, Paint, "the side below the stripe"},
        {Roof, 0.5f, 0.5f / 12.0f, Paint, "the roof over the windscreen"},
        {Roof, 0.5f, 2.5f / 12.0f, Paint, "the roof ahead of the air conditioner"},
        {Roof, 0.5f, 7.0f / 12.0f, Paint, "the roof over the middle door"},
        {Roof, 0.5f, 11.0f / 12.0f, Paint, "the roof over the engine"},
    };
    const auto texture = scenes::art::SurfaceTexture(scenes::art::Surface::BusLivery);
    const scenes::BoxFaceUvs& areas = scenes::art::BusLiveryFaces();
    for (const Case& c : cases) {
        const FaceUv& area = areas[c.face];
        // Maps the face fraction into the area: s = 0.5 in an area from 0.5 to 0.75 gives u =
        // 0.625, column 320 of a 512-pixel texture. The casts below round down, so a u of 1 would
        // land one past the last column.
        const float u = area.min.x + c.s * (area.max.x - area.min.x);
        const float v = area.min.y + c.t * (area.max.y - area.min.y);
        const Color p = texture->GetPixel(static_cast<int>(u * texture->width()),
                                          static_cast<int>(v * texture->height()));
        // Bounds on the extreme channels hold for all three: lo above 0.85 means near white, hi
        // below 0.45 means dark whatever the hue.
        const float lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
        switch (c.kind) {
            case Paint:
                EXPECT_GT(lo, 0.85f) << c.what << " takes the bus's colour";
                break;
            case Glass:
                EXPECT_LT(hi, 0.45f) << c.what << " is dark glass";
                break;
            case Stripe:
                EXPECT_TRUE(lo > 0.4f && hi < 0.7f) << c.what << " is a darker shade";
                break;
            case Red:
                EXPECT_TRUE(p.r > 0.8f && p.g < 0.3f) << c.what << " is red";
                break;
        }
    }
}

}  // namespace
