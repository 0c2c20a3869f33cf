/*
 * Lays out real UI objects, turns them into a draw list and checks the triangles and batches the
 * UiBatcher makes of it. The fixture's Build runs that whole path: a world frame, the UiSystem's
 * draw list, then the batcher. Tests change the scene, call Build again and read the vertices,
 * mostly by bounding box and covered area. Positions are in pixels with y pointing up, so expected
 * numbers follow from the 1000 × 500 screen. Tests that need glyphs skip themselves where no
 * default font is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/host/UiBatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::UiVertex;
using engine::Vector2;
using host_test::Area;

/// A 1000 × 500 screen with one overlay canvas; rects are placed by their centre's offset
/// from the screen's centre.
class BatcherTest : public testing_support::WorldTest {
  protected:
    BatcherTest() {
        ui.SetScreenSize({1000.0f, 500.0f});
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        object->AddComponent<engine::RectTransform>();
        canvas = object->AddComponent<engine::Canvas>();
        world.Frame();
        batcher.SetFont(host_test::DefaultFont());
    }

    // The offset runs from the parent's centre to the rect's centre. On the 1000 × 500 canvas,
    // offset (-250, 0) with size (200, 100) puts the centre at (250, 250), so the rect covers
    // 150..350 × 200..300.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    Vector2 offset, Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        return rt;
    }
    Image* MakeImage(Vector2 offset, Vector2 size, engine::Transform* parent = nullptr) {
        return MakeRect("Image", parent ? parent : canvas->transform(), offset, size)
            ->gameObject()
            ->AddComponent<Image>();
    }
    // The frame comes first so that changes made by the test are in the world before the list is
    // taken. Clear drops the previous build's vertices, without which repeated builds in one test
    // would add up and break the counts.
    void Build() {
        world.Frame();
        ui.BuildDrawList(items);
        batcher.Clear();
        batcher.AddDrawList(items, camera);
    }
    const std::vector<UiVertex>& vertices() const { return batcher.vertices(); }
    /// The vertices' bounding box.
    Rect Extent(int first = 0, int count = -1) const {
        // A negative count means everything from `first` to the end. An empty range leaves the box
        // inside out at ±1e9, so the result means something only when there is at least one
        // vertex.
        if (count < 0) count = static_cast<int>(vertices().size()) - first;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = first; i < first + count; ++i) {
            const UiVertex& v = vertices()[static_cast<size_t>(i)];
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

    // Bound before the constructor body runs, which already uses it; `world` comes with the base
    // fixture and exists by then.
    engine::UiSystem& ui = world.System<engine::UiSystem>();
    engine::Canvas* canvas = nullptr;
    // Null is enough for the overlay canvas. Build passes the current value each time, so a test
    // may set it between two builds.
    engine::Camera* camera = nullptr;
    // Kept after Build, so a test can batch the same list again once the scene has changed.
    std::vector<engine::UiDrawItem> items;
    engine::UiBatcher batcher;
};

TEST_F(BatcherTest, ImageIsTwoTrianglesOverItsRectInItsShownColour) {
    Image* image = MakeImage({-250, 0}, {200, 100});  // 150..350 × 200..300
    image->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    image->SetTint(Color(1.0f, 1.0f, 1.0f, 0.8f));
    image->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Build();
    ASSERT_EQ(vertices().size(), 6u);
    EXPECT_EQ(Extent(), Rect(150, 200, 200, 100));
    // The extent alone would also fit triangles that miss part of the rect; the area shows that
    // the two together fill it.
    EXPECT_FLOAT_EQ(Area(vertices()), 200.0f * 100.0f);
    const UiVertex& v = vertices()[0];
    EXPECT_EQ(v.r, 255);
    // 0.5 × 255 is 127.5, which has to round up, not be cut to 127. The alpha below is colour 1 ×
    // tint 0.8 × group 0.5 = 0.4, and 0.4 × 255 = 102.
    EXPECT_EQ(v.g, 128);
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.a, 102);  // 0.8 × 0.5
    // Solid shapes sample the atlas's white texel.
    EXPECT_FLOAT_EQ(v.u, host_test::DefaultFont() ? host_test::DefaultFont()->whiteUv().x : 0.0f);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].count, 6);
    EXPECT_FALSE(batcher.batches()[0].clipped);
}

TEST_F(BatcherTest, RotatedAndScaledRectsFollowTheirCorners) {
    Image* image = MakeImage({0, 0}, {200, 100});
    image->transform()->SetLocalEulerAngles({0, 0, 90});
    // Scale works along the rect's own axes, before the turn: 200 × 2 = 400 along local x, which
    // then points up. Around (500, 250) that gives 450..550 × 50..450. With the order swapped, the
    // result would be 200 × 200.
    image->transform()->SetLocalScale({2, 1, 1});
    Build();
    ASSERT_EQ(vertices().size(), 6u);
    // 400 × 100 turned a quarter: 100 wide, 400 tall, around the centre.
    const Rect r = Extent();
    EXPECT_NEAR(r.xMin(), 450.0f, 1e-2f);
    EXPECT_NEAR(r.width, 100.0f, 1e-2f);
    EXPECT_NEAR(r.yMin(), 50.0f, 1e-2f);
    EXPECT_NEAR(r.height, 400.0f, 1e-2f);
}

TEST_F(BatcherTest, WhatCannotBeSeenIsSkipped) {
    MakeImage({0, 0}, {100, 100})->SetColor(Color(1, 1, 1, 0));  // transparent
    MakeImage({0, 0}, {0, 100});                                 // no width
    Image* hidden = MakeImage({0, 0}, {100, 100});
    // Hides the mask's own picture while the object stays active, so its image must add no
    // vertices.
    hidden->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    Image* gone = MakeImage({0, 0}, {100, 100});
    Build();
    ASSERT_EQ(vertices().size(), 6u);  // only `gone`, before it goes
    engine::Object::DestroyImmediate(gone->gameObject());
    // Batches the old list again without Build, because a new list would no longer name the
    // destroyed image and the case would be lost. The entry must be passed over without an error
    // in the log.
    batcher.Clear();
    batcher.AddDrawList(items, nullptr);  // the list still names it
    EXPECT_TRUE(vertices().empty());
    EXPECT_EQ(log.Errors(), 0);
}

// Each row gives a fill setting and the box it must cover. Extent and area are both needed:
// Radial360 at 0.75 leaves out one quarter yet still reaches all four sides, so only the area
// tells it from a full image.
TEST_F(BatcherTest, FillsCoverTheirShareOnTheirSide) {
    const Vector2 size{200, 100};
    const float whole = size.x * size.y;
    const struct {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect extent;  ///< relative to the rect's lower-left corner
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, {0, 0, 50, 100}},
        {Image::FillMethod::Horizontal, 1, true, 0.25f, {150, 0, 50, 100}},
        {Image::FillMethod::Vertical, 0, true, 0.5f, {0, 0, 200, 50}},
        {Image::FillMethod::Vertical, 1, true, 0.5f, {0, 50, 200, 50}},
        // From the bottom, clockwise: the lower-left quarter first.
        {Image::FillMethod::Radial360, 0, true, 0.25f, {0, 0, 100, 50}},
        {Image::FillMethod::Radial360, 0, false, 0.25f, {100, 0, 100, 50}},
        {Image::FillMethod::Radial360, 2, true, 0.5f, {100, 0, 100, 100}},
        {Image::FillMethod::Radial360, 1, true, 0.75f, {0, 0, 200, 100}},
        // From the bottom edge's middle, clockwise starts at the left.
        {Image::FillMethod::Radial180, 0, true, 0.5f, {0, 0, 100, 100}},
        {Image::FillMethod::Radial180, 0, false, 0.5f, {100, 0, 100, 100}},
        // From the lower-left corner, clockwise starts up the left edge.
        {Image::FillMethod::Radial90, 0, true, 0.5f, {0, 0, 200, 100}},
        {Image::FillMethod::Radial90, 3, false, 0.5f, {0, 0, 200, 100}},
    };
    // 500 - 400 - 100 = 0 and 250 - 200 - 50 = 0, so the table's extents can be compared with
    // screen positions directly.
    Image* image = MakeImage({-400, -200}, size);  // lower-left corner at (0, 0)
    image->type = Image::Type::Filled;
    // One image serves all rows. Every row sets all four fill settings, so nothing carries over
    // from the row before.
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        Build();
        // Names the row in a failure message, since all rows share the same checks; method, origin
        // and direction tell them apart.
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" +
                                 std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(Area(vertices()), whole * c.amount, 0.5f) << what;
        const Rect e = Extent();
        EXPECT_NEAR(e.xMin(), c.extent.xMin(), 0.01f) << what;
        EXPECT_NEAR(e.yMin(), c.extent.yMin(), 0.01f) << what;
        EXPECT_NEAR(e.xMax(), c.extent.xMax(), 0.01f) << what;
        EXPECT_NEAR(e.yMax(), c.extent.yMax(), 0.01f) << what;
    }
    // The two ends of the range, with the last row's radial method still set: 0 must give no
    // vertices at all rather than triangles without area, and 1 the whole rect.
    image->SetFillAmount(0.0f);
    Build();
    EXPECT_TRUE(vertices().empty());
    image->SetFillAmount(1.0f);
    Build();
    EXPECT_FLOAT_EQ(Area(vertices()), whole);
}

// A sweep by angle does not cover area in step with the amount: in a square, a quarter of a 90°
// sweep covers tan(22.5°) / 2, about 0.21 of it. So the test asks just for growth and an upper
// bound, for each method from each of the four origins.
TEST_F(BatcherTest, RadialFillAreaGrowsWithTheAmount) {
    Image* image = MakeImage({0, 0}, {160, 90});
    image->type = Image::Type::Filled;
    for (auto method : {Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                        Image::FillMethod::Radial360}) {
        image->fillMethod = method;
        for (int origin = 0; origin < 4; ++origin) {
            image->fillOrigin = origin;
            // Starting from 0 for each origin means that even the first sample, 0.05, must draw
            // something. The samples run 0.05, 0.15 and so on up to 0.95.
            float last = 0;
            for (float amount = 0.05f; amount < 1.0f; amount += 0.1f) {
                image->SetFillAmount(amount);
                Build();
                const float area = Area(vertices());
                EXPECT_GT(area, last) << static_cast<int>(method) << " " << origin << " " << amount;
                EXPECT_LT(area, 160.0f * 90.0f + 0.5f);
                last = area;
            }
        }
    }
}

TEST_F(BatcherTest, MasksSplitBatchesByClipRect) {
    engine::RectTransform* view = MakeRect("View", canvas->transform(), {0, 0}, {300, 200});
    view->gameObject()->AddComponent<engine::Mask>();
    view->gameObject()->AddComponent<Image>();
    MakeImage({0, 0}, {50, 50}, view);
    // Its centre is at y = 250 + 120 = 370, so it covers 345..395 while the mask ends at 350. It
    // still counts six whole vertices below: the cut is left to the batch's clip rect and is not
    // made in the geometry.
    MakeImage({0, 120}, {50, 50}, view);  // reaches over the mask's top
    // Has the same texture and clip state as the mask's graphic, but must not join that batch, as
    // it would then be drawn before the children. Its first vertex is 6 + 12 = 18.
    MakeImage({400, 0}, {50, 50});        // outside the mask
    Build();
    const auto& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].clipped);  // the mask's own graphic is not clipped by itself
    EXPECT_EQ(batches[0].count, 6);
    EXPECT_TRUE(batches[1].clipped);
    EXPECT_EQ(batches[1].count, 12);  // both children share one batch
    EXPECT_EQ(batches[1].clip, Rect(350, 150, 300, 200));
    EXPECT_FALSE(batches[2].clipped);
    EXPECT_EQ(batches[2].first, 18);
    EXPECT_EQ(batches[2].count, 6);
}

TEST_F(BatcherTest, TextsAreGlyphQuadsFromTheAtlasInTheirRect) {
    if (!host_test::DefaultFont()) GTEST_SKIP() << "no font";
    engine::RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0}, {400, 100});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetText("Next stop");
    text->SetFontSize(30);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Color(0, 1, 0, 1));
    Build();
    // Nine characters, but the space draws nothing, which leaves eight quads of two triangles
    // each.
    ASSERT_EQ(vertices().size(), 8u * 6u);
    const Rect e = Extent();
    EXPECT_GT(e.xMin(), 300.0f);
    EXPECT_LT(e.xMax(), 700.0f);
    EXPECT_NEAR(e.center().x, 500.0f, 8.0f);
    EXPECT_GT(e.yMin(), 200.0f);
    EXPECT_LT(e.yMax(), 300.0f);
    for (const UiVertex& v : vertices()) {
        EXPECT_EQ(v.g, 255);
        EXPECT_EQ(v.r, 0);
        EXPECT_GT(v.v, host_test::DefaultFont()->whiteUv().y);  // glyphs lie below the white rows
    }
    // Without a font, texts are left out and images still draw.
    batcher.SetFont(nullptr);
    // The label is still in the scene, so exactly six vertices means that the image drew and the
    // text did not.
    MakeImage({0, 0}, {10, 10});
    Build();
    EXPECT_EQ(vertices().size(), 6u);
}

TEST_F(BatcherTest, WorldSpaceCanvasesAreProjectedThroughTheCamera) {
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // The cast holds because the fixture adds a RectTransform to the canvas object. Size and
    // position are in world units from here on, not pixels.
    auto* rt = static_cast<engine::RectTransform*>(canvas->transform());
    rt->SetSizeDelta({2, 1});
    rt->SetPosition({0, 0, 5});
    canvas->gameObject()->AddComponent<Image>();
    Build();
    EXPECT_TRUE(vertices().empty());  // no camera to see it through

    engine::GameObject* eye = engine::GameObject::Create("Camera");
    camera = eye->AddComponent<engine::Camera>();
    Build();
    ASSERT_EQ(vertices().size(), 6u);
    // Centred in front of the camera, so centred on the 1280 × 720 render surface.
    EXPECT_NEAR(Extent().center().x, 640.0f, 0.5f);
    EXPECT_NEAR(Extent().center().y, 360.0f, 0.5f);
    // Its corners carry the depth the scene's own 5 m away would have, to be tested against it.
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_TRUE(batcher.batches()[0].depthTested);
    // Works out the expected depth independently. Dividing by w gives a z in -1..1, which is then
    // mapped to 0..1. The canvas faces the camera squarely, so its centre has the same depth as
    // vertex 0.
    const engine::Vector4 clip =
        camera->projectionMatrix() * camera->worldToCameraMatrix() * engine::Vector4(0, 0, 5, 1);
    EXPECT_NEAR(vertices()[0].depth, (clip.z / clip.w + 1.0f) * 0.5f, 1e-4f);
    EXPECT_GT(vertices()[0].depth, 0.0f);
    EXPECT_LT(vertices()[0].depth, 1.0f);

    rt->SetPosition({0, 0, -5});  // behind the camera
    Build();
    EXPECT_TRUE(vertices().empty());
}

}  // namespace

namespace {

/// A 64 × 32 texture added to the resources, with a sprite on its right half.
std::shared_ptr<engine::Sprite> AddSprite(const std::string& name, engine::Vector4 border = {}) {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    texture->name = name + "Texture";
    engine::Resources::Add(texture->name, texture);
    auto sprite =
        engine::Sprite::Create(name, texture->name, {32, 0, 32, 32}, {0.5f, 0.5f}, border);
    return sprite;
}

TEST_F(BatcherTest, SpritesAreSampledFromTheirRectAndSplitBatchesByTexture) {
    auto first = AddSprite("Button");
    auto second = AddSprite("Panel");
    MakeImage({-300, 0}, {100, 100})->sprite = first;
    MakeImage({-100, 0}, {100, 100})->sprite = first;
    MakeImage({100, 0}, {100, 100})->sprite = second;
    MakeImage({300, 0}, {100, 100});  // no sprite: solid, from the font atlas
    Build();
    const auto& batches = batcher.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, first->texture());
    EXPECT_EQ(batches[0].count, 12);  // two images of one texture share a batch
    EXPECT_EQ(batches[1].texture, second->texture());
    EXPECT_EQ(batches[2].texture, nullptr);
    // The lower-left corner samples the sprite's lower-left texel corner, the upper-right
    // one its upper-right corner: the right half of the texture.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    // The first six vertices belong to the first image. Its sprite starts at texel 32 of 64 and
    // ends at 64, hence u from 0.5 to 1, and takes the full height, hence v from 0 to 1.
    for (int i = 0; i < 6; ++i) {
        const UiVertex& v = vertices()[static_cast<size_t>(i)];
        u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v),
        v1 = std::max(v1, v.v);
    }
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 1.0f);
    EXPECT_FLOAT_EQ(v0, 0.0f);
    EXPECT_FLOAT_EQ(v1, 1.0f);

    // A sprite whose texture is gone draws as a solid shape rather than nothing.
    engine::Resources::Remove("ButtonTexture");
    engine::Resources::Remove("PanelTexture");
    Build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].count, 24);
}

TEST_F(BatcherTest, SlicedSpritesKeepTheirBordersAndFilledOnesCutThePicture) {
    auto sprite = AddSprite("Frame", {8, 8, 8, 8});
    Image* sliced = MakeImage({0, 0}, {200, 100});  // 400..600 × 200..300
    sliced->sprite = sprite;
    sliced->type = Image::Type::Sliced;
    Build();
    // A border on all four sides cuts the image into 3 × 3 cells with two triangles each. Their
    // areas must still add up to the full rect, so the cells neither overlap nor leave gaps.
    ASSERT_EQ(vertices().size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Area(vertices()), 200.0f * 100.0f);
    // The first cell is the lower-left corner: 8 px square, 8 texels of the sprite.
    EXPECT_EQ(Extent(0, 6), Rect(400, 200, 8, 8));
    float u1 = 0;
    for (int i = 0; i < 6; ++i) u1 = std::max(u1, vertices()[static_cast<size_t>(i)].u);
    // The sprite starts at texel 32 and its border is 8 wide, so the corner cell ends at 32 + 8 =
    // 40 of 64.
    EXPECT_FLOAT_EQ(u1, 40.0f / 64.0f);

    sliced->type = Image::Type::Filled;
    sliced->fillMethod = Image::FillMethod::Horizontal;
    sliced->SetFillAmount(0.5f);
    Build();
    // A filled image ignores the border and is a single quad. Half of the sprite's 32 texels is
    // 16, so u ends at 32 + 16 = 48.
    ASSERT_EQ(vertices().size(), 6u);
    float u = 0;
    for (const UiVertex& v : vertices()) u = std::max(u, v.u);
    EXPECT_FLOAT_EQ(u, 48.0f / 64.0f);  // half of the sprite, not the whole of it squeezed
    engine::Resources::Remove("FrameTexture");
}

TEST_F(BatcherTest, ColourTagsColourTheirGlyphsUnderTheGraphicsAlpha) {
    if (!host_test::DefaultFont()) GTEST_SKIP() << "no system font";
    auto* text = MakeRect("Label", canvas->transform(), {0, 0}, {400, 100})
                     ->gameObject()
                     ->AddComponent<engine::Text>();
    text->SetText("a<color=#00ff00>b</color>c");
    text->SetFontSize(20);
    text->SetColor(Color(1, 1, 1, 0.5f));
    Build();
    ASSERT_EQ(vertices().size(), 18u);  // three glyphs: the tags draw nothing
    EXPECT_EQ(vertices()[0].g, 255);
    EXPECT_EQ(vertices()[0].r, 255);
    // Each glyph has six vertices, so `b` starts at 6 and `c` at 12. The tag replaces red, green
    // and blue, but the text's alpha still applies: 0.5 × 255 rounds to 128. At 12 the text's own
    // colour must be back.
    EXPECT_EQ(vertices()[6].r, 0);
    EXPECT_EQ(vertices()[6].g, 255);
    EXPECT_EQ(vertices()[6].a, 128);
    EXPECT_EQ(vertices()[12].r, 255);
}

}  // namespace
