/*
 * Checks where ad banners, full-screen content and the close button land, and in which order they
 * are drawn. BannerRect and FullScreenCloseButton work out rectangles from the screen size, with y
 * counted up from the bottom. AddServicesOverlay turns the same presentations into vertices in a
 * UiBatcher, which the test gathers back into rectangles to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HostTestSupport.h"
#include "engine/host/ServicesOverlay.h"
#include "engine/host/UiBatcher.h"

namespace {

using engine::Rect;
using engine::Vector2;

TEST(ServicesOverlay, BannersSitAtTheirPositions) {
    const Vector2 screen{1000, 500};
    const struct {
        engine::AdPosition position;
        Rect at;
    } cases[] = {
        {engine::AdPosition::Top, {340, 450, 320, 50}},
        {engine::AdPosition::Bottom, {340, 0, 320, 50}},
        {engine::AdPosition::TopLeft, {0, 450, 320, 50}},
        {engine::AdPosition::TopRight, {680, 450, 320, 50}},
        {engine::AdPosition::BottomLeft, {0, 0, 320, 50}},
        {engine::AdPosition::BottomRight, {680, 0, 320, 50}},
        {engine::AdPosition::Center, {340, 225, 320, 50}},
    };
    // For a 320 x 50 banner on 1000 x 500, centred x is (1000 - 320) / 2 = 340, right is 680, top
    // is 450 and centred y is 225.
    for (const auto& c : cases) {
        engine::BannerPresentation banner{"unit", engine::AdSize::Banner(), c.position};
        EXPECT_EQ(engine::BannerRect(banner, screen), c.at) << static_cast<int>(c.position);
    }
    // A banner wider than the screen is cut to it.
    engine::BannerPresentation wide{"unit", {2000, 50}, engine::AdPosition::Top};
    // The width is cut before centring, so x is 0 and not (1000 - 2000) / 2 = -500.
    EXPECT_EQ(engine::BannerRect(wide, screen), Rect(0, 450, 1000, 50));
}

TEST(ServicesOverlay, FullScreenContentCoversTheScreenUnderItsCloseButton) {
    const Vector2 screen{1000, 500};
    const Rect close = engine::FullScreenCloseButton(screen);
    EXPECT_GT(close.xMin(), 800.0f);
    EXPECT_LE(close.xMax(), 1000.0f);
    EXPECT_GT(close.yMin(), 350.0f);
    EXPECT_LE(close.yMax(), 500.0f);
    EXPECT_EQ(engine::FullScreenTitle("rewarded"), "Rewarded ad");
    // A format without a title of its own gets a general one.
    EXPECT_EQ(engine::FullScreenTitle("somethingNew"), "Full-screen content");

    engine::UiBatcher batcher;
    batcher.SetFont(host_test::DefaultFont());
    engine::AddServicesOverlay(batcher, nullptr, {}, screen);
    // With no content and no banners the overlay adds nothing, not even an empty panel.
    EXPECT_TRUE(batcher.vertices().empty());

    const engine::FullScreenPresentation content{"interstitial", "unit-1"};
    const engine::BannerPresentation banner{"banner-1", engine::AdSize::Banner(),
                                            engine::AdPosition::Bottom};
    engine::AddServicesOverlay(batcher, &content, {&banner, 1}, screen);
    const auto& v = batcher.vertices();
    // A quad is two triangles of three vertices each, without shared corners.
    ASSERT_EQ(v.size() % 6, 0u);
    // Quads in drawing order: the banner strip, its label, the panel over everything (the
    // banner included), the texts, and the close button over the panel.
    std::vector<Rect> quads;
    for (size_t i = 0; i < v.size(); i += 6) {
        float x0 = v[i].x, y0 = v[i].y, x1 = v[i].x, y1 = v[i].y;
        // Takes the extremes of all six vertices, so the corner order does not matter.
        for (size_t k = i; k < i + 6; ++k) {
            x0 = std::min(x0, v[k].x), y0 = std::min(y0, v[k].y);
            x1 = std::max(x1, v[k].x), y1 = std::max(y1, v[k].y);
        }
        quads.push_back(Rect::MinMaxRect(x0, y0, x1, y1));
    }
    EXPECT_EQ(quads[0], Rect(340, 0, 320, 50));
    const auto panel = std::find(quads.begin(), quads.end(), Rect(0, 0, 1000, 500));
    const auto button = std::find(quads.begin(), quads.end(), close);
    ASSERT_NE(panel, quads.end());
    ASSERT_NE(button, quads.end());
    // Later quads cover earlier ones, so the button must follow the panel to be seen.
    EXPECT_LT(panel, button);
    // The quad's index times 6 is its first vertex.
    EXPECT_GT(v[static_cast<size_t>(panel - quads.begin()) * 6].a, 200);  // mostly opaque
}

}  // namespace
