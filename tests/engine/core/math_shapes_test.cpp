/*
 * Checks boxes, rectangles and colours. A box is built from its centre and full size and counts
 * its faces as inside, while a rectangle is built from a corner and a size and leaves out its max
 * edges. Colours are converted between float, byte and HSV forms, and float channels may leave
 * 0..1 until they are turned into bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Bounds, EncapsulateGrowsToCoverPointsAndBoxes) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Vector3(0, 0, 0));
    EXPECT_EQ(b.size(), Vector3(4, 2, 2)) << "an inside point changes nothing";

    // This box spans -5.5 to -4.5 in y and lies within b on x and z, so only the lower y face
    // moves.
    b.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.min(), Vector3(-1, -5.5f, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));

    // A box of zero size counts as the point it sits on, so it can seed a growing box without
    // pulling in the origin.
    Bounds fromPoint({2, 2, 2}, Vector3::zero());
    fromPoint.Encapsulate(Vector3(-2, 4, 2));
    EXPECT_EQ(fromPoint.min(), Vector3(-2, 2, 2));
    EXPECT_EQ(fromPoint.max(), Vector3(2, 4, 2));
}

TEST(Bounds, QueriesIncludeTheFaces) {
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // The second box spans 1 to 3 in x and so shares only the face at x = 1.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {0.5f, 2, 2})));
    // Each axis is clamped separately: 5 comes back to 1 and -10 to -3.
    EXPECT_EQ(b.ClosestPoint({5, 0, -10}), Vector3(1, 0, -3));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
    // The closest point is (1, 2, 3), which leaves offsets of 3, 4 and 0.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 6, 3}), 9 + 16);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
    // The amount is added to the full size, so each face moves out by 1.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(4, 6, 8));
    b.SetMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(b.center, Vector3(0.5f, 0.5f, 0.5f));
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(r.width, 3.0f);
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 3})) << "max edge is exclusive";
    EXPECT_TRUE(r.Overlaps(Rect(3, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1))) << "touching is not overlapping";

    // Covers the same area as r, measured back from its far corner. Without the extra flag no x
    // can be both at least 4 and below 1, so nothing is inside.
    Rect inverted(4, 6, -3, -4);
    EXPECT_FALSE(inverted.Contains({2, 3}));
    EXPECT_TRUE(inverted.Contains({2, 3}, true));
    EXPECT_TRUE(inverted.Overlaps(r, true));

    // Moving the left edge keeps the right one in place, so the width grows from 3 to 4; SetCenter
    // below keeps the size instead.
    r.SetXMin(0);
    EXPECT_EQ(r.xMax(), 4.0f);
    r.SetCenter({0, 0});
    EXPECT_EQ(r.size(), Vector2(4, 4));
    EXPECT_EQ(r.position(), Vector2(-2, -2));
}

TEST(Color, ByteConversionsRoundAndClamp) {
    // 0.5 * 255 = 127.5 rounds up to 128, and values outside 0..1 stop at 0 and 255.
    Color32 c = Color(1.0f, 0.5f, -2.0f, 3.0f);
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    Color back = Color32(255, 0, 51, 0);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 0));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(128, 50, 5, 128));
}

TEST(Color, HSVRoundTripsAndPrimaries) {
    float h, s, v;
    Color::RGBToHSV(Color::red(), h, s, v);
    EXPECT_FLOAT_EQ(h, 0);
    EXPECT_FLOAT_EQ(s, 1);
    EXPECT_FLOAT_EQ(v, 1);
    Color::RGBToHSV(Color::blue(), h, s, v);
    // Hue is a fraction of a full turn, so blue at 240 degrees reads 2/3.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
    Color::RGBToHSV(Color::gray(), h, s, v);
    // Hue means nothing for a grey, so only saturation is checked.
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red()) << "hue wraps";

    for (Color c : {Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.6f), Color(0.3f, 0.3f, 0.8f),
                    Color::yellow(), Color::magenta()}) {
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Addition covers alpha too and does not clamp: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white() * Color::cyan(), Color::cyan());
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
