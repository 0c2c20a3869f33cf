/*
 * Puts a black image with a Fader on a canvas and runs game time to check that it holds, fades and
 * then switches its own object off. The overlay starts inactive, so the SetActive(true) in a test
 * marks the start of the sequence.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "Fader/Fader.h"

using namespace engine;

namespace {

class FaderTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Hud");
        RectTransform::Ensure(canvas);
        canvas->AddComponent<Canvas>();
        overlay = GameObject::Create("Fader", canvas->transform());
        RectTransform::Ensure(overlay);
        image = overlay->AddComponent<Image>();
        image->SetColor(Color::black());
        overlay->AddComponent<Fader>();
        overlay->SetActive(false);
    }
    float Alpha() const { return image->color().a; }

    GameObject* overlay = nullptr;
    Image* image = nullptr;
};

TEST_F(FaderTest, HoldsTwoSecondsFadesOverFiveAndHidesItself) {
    overlay->SetActive(true);
    // Just short of the two-second hold.
    world.RunFor(1.95f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 4.45 s in total, so about 2.45 s into the five-second fade.
    world.RunFor(2.5f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // 7.05 s in total, just past 2 + 5.
    world.RunFor(2.6f);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(image->color(), Color::black()) << "hidden, it is black for the next stop";
    overlay->SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(FaderTest, HiddenMidFadeItStartsOverFromBlackWhenShownAgain) {
    overlay->SetActive(true);
    world.RunFor(3.0f);
    ASSERT_LT(Alpha(), 1.0f);
    overlay->SetActive(false);
    overlay->SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Had the first fade carried on, the sequence would now stand at 4.9 s and be half
    // transparent.
    world.RunFor(1.9f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the earlier fade must not carry on";
    // 7.1 s since the second showing.
    world.RunFor(5.2f);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(FaderTest, WithoutAnImageItIsAnErrorLineAndStaysPut) {
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<Fader>();
    // Longer than the 7 s after which a Fader with an image hides its object.
    world.RunFor(8.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fader on Bare has no Image"));
    EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
