/*
 * Follows banner views from load to display, click and destruction, using the order of words in a
 * shared trace as the main evidence. Listeners attached by Traced and the pause probe write to
 * that same trace, so ad events and game pauses can be checked against each other. Loads are
 * answered as the world runs, and the services' list of visible banners shows what a host would
 * draw at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/BannerView.h"

namespace {

using engine::AdPosition;
using engine::AdSize;
using engine::BannerView;
using engine::LoadOutcome;
using services_test::Trace;

class BannerTest : public services_test::ServicesTest {
  protected:
    // The listeners capture the fixture and are attached before the view is returned, so no event
    // of a later LoadAd can be missed.
    std::shared_ptr<BannerView> Traced(std::string unit, AdSize size, AdPosition position) {
        auto view = BannerView::Create(std::move(unit), size, position);
        view->onBannerAdLoaded.AddListener([this] { trace.push_back("loaded"); });
        view->onBannerAdLoadFailed.AddListener(
            [this](engine::AdError e) { trace.push_back("failed " + e.message); });
        view->onAdImpressionRecorded.AddListener([this] { trace.push_back("impression"); });
        view->onAdPaid.AddListener([this](engine::AdValue) { trace.push_back("paid"); });
        view->onAdClicked.AddListener([this] { trace.push_back("clicked"); });
        view->onAdFullScreenContentOpened.AddListener([this] { trace.push_back("opened"); });
        view->onAdFullScreenContentClosed.AddListener([this] { trace.push_back("closed"); });
        return view;
    }
};

TEST_F(BannerTest, ALoadedBannerIsOnScreenAtItsPlaceAndRecordsOneImpression) {
    auto view = Traced("left", AdSize::Banner(), AdPosition::TopLeft);
    Call([&] { view->LoadAd({}); });
    EXPECT_FALSE(view->visible());
    world.RunFor(0.6f);
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid"}));
    const auto banners = services().VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].adUnitId, "left");
    EXPECT_EQ(banners[0].size, (AdSize{320, 50}));
    EXPECT_EQ(banners[0].position, AdPosition::TopLeft);

    // Moving, hiding and showing a loaded banner reuses its ad, so the trace keeps its three words
    // while the new position takes effect.
    view->SetPosition(AdPosition::BottomRight);
    view->Hide();
    view->Show();
    world.RunFor(0.5f);
    EXPECT_EQ(services().VisibleBanners().at(0).position, AdPosition::BottomRight);
    EXPECT_EQ(trace.size(), 3u) << "a second impression for the same ad";

    // The list starts with three stale entries to prove that the call replaces the contents: one
    // entry remains, then none after Hide.
    std::vector<engine::BannerPresentation> drawn(3);  // a host's list from earlier frames
    services().VisibleBanners(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].adUnitId, "left");
    view->Hide();
    services().VisibleBanners(drawn);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(BannerTest, AViewHiddenRightAfterLoadAdStaysHiddenWhenItsAdArrives) {
    auto view = Traced("medium", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    view->LoadAd({});
    // Hide comes before the ad arrives and must be remembered, so loading succeeds without making
    // the view visible.
    view->Hide();
    world.RunFor(1.0f);
    EXPECT_TRUE(view->loaded());
    EXPECT_FALSE(view->visible());
    EXPECT_TRUE(services().VisibleBanners().empty());
    EXPECT_EQ(trace, Trace{"loaded"});

    // The impression waits until the player can see it.
    Call([&] { view->Show(); });
    // Show records nothing during the call itself; the impression and payment follow in the next
    // frame.
    EXPECT_EQ(trace, Trace{"loaded"});
    world.Frame();
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid"}));
}

TEST_F(BannerTest, FailNeitherAndBothAnswerAsScripted) {
    struct Case {
        LoadOutcome fill;
        bool visible;
        Trace expected;
    };
    // Both delivers an ad and then an error, so the banner stays visible although a failure is
    // reported last.
    const Case cases[] = {
        {LoadOutcome::Error, false, {"failed No fill."}},
        {LoadOutcome::Neither, false, {}},
        {LoadOutcome::Both, true, {"loaded", "impression", "paid", "failed No fill."}},
    };
    for (const Case& c : cases) {
        script.adNetwork.banner.fill = {c.fill};
        Apply();
        trace.clear();
        auto view = Traced("right", AdSize::Banner(), AdPosition::TopRight);
        view->LoadAd({});
        world.RunFor(1.0f);
        EXPECT_EQ(view->visible(), c.visible);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(BannerTest, OnlyTheNewestLoadAnswersAndADestroyedViewHearsNothing) {
    // The outcomes are used up one per load: the first LoadAd draws the error and the second the
    // ad. Only the second is heard, since the newer load replaces the older one.
    script.adNetwork.banner.fill = {LoadOutcome::Error, LoadOutcome::Ad};
    Apply();
    auto view = Traced("left", AdSize::Banner(), AdPosition::TopLeft);
    view->LoadAd({});
    view->LoadAd({});
    world.RunFor(1.0f);
    EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid"}));

    trace.clear();
    auto gone = Traced("gone", AdSize::Banner(), AdPosition::Top);
    gone->LoadAd({});
    // Destroying the view while its load is still pending must silence the answer, so the trace
    // stays empty after a full second.
    gone->Destroy();
    world.RunFor(1.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(gone->visible());
    gone->Show();
    EXPECT_TRUE(log.Contains("BannerView::Show on a destroyed banner; skipped"));

    // A view the game let go of is simply not drawn any more.
    view.reset();
    // The services do not keep a view alive, so releasing the last reference takes a banner that
    // was showing off the list.
    EXPECT_TRUE(services().VisibleBanners().empty());
}

TEST_F(BannerTest, AScriptedClickOpensTheAdsFullScreenContentAndPausesTheGame) {
    script.adNetwork.banner.click = true;
    script.adNetwork.banner.duration = 2.0f;
    Apply();
    ProbePauses();
    auto view = Traced("left", AdSize::Banner(), AdPosition::TopLeft);
    view->LoadAd({});
    // At 1.6 the click has happened and its content is still open, because it lasts 2.0; running
    // another 2.0 takes it past its end.
    world.RunFor(1.6f);
    EXPECT_EQ(trace, (Trace{"loaded", "impression", "paid", "clicked", "pause", "opened"}));
    ASSERT_NE(services().fullScreenContent(), nullptr);
    EXPECT_EQ(services().fullScreenContent()->format, "banner");
    world.RunFor(2.0f);
    EXPECT_EQ(trace.back(), "closed");
    // The order is mirrored on both sides: the game pauses before the opened event and resumes
    // before the closed one.
    EXPECT_EQ(trace[trace.size() - 2], "resume");
}

}  // namespace
