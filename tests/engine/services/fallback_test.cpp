/*
 * Tests the fallback video ads against a scripted service. A Recorder listens to initialisation,
 * loading and showing and turns the calls into lines of a trace, so one comparison covers both
 * content and order. Pauses noted by ProbePauses land in the fixture's trace too. Calls go in the
 * order initialise, load, show, with the world run between them, because each step depends on the
 * answer to the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/FallbackAds.h"

namespace {

using engine::FallbackAds;
using engine::FallbackInitializationError;
using engine::FallbackLoadError;
using engine::FallbackShowError;
using engine::ShowCompletionState;
using services_test::Trace;

/// Writes every listener call as one line.
struct Recorder : engine::IFallbackInitializationListener,
                  engine::IFallbackLoadListener,
                  engine::IFallbackShowListener {
    Trace* trace = nullptr;
    // Without a trace the line is dropped, so a component can exist before its trace is set.
    void Add(std::string line) {
        if (trace) trace->push_back(std::move(line));
    }
    void OnInitializationComplete() override { Add("init ok"); }
    void OnInitializationFailed(FallbackInitializationError e, const std::string& m) override {
        Add(std::string("init failed ") + engine::ToString(e) + " " + m);
    }
    void OnVideoAdLoaded(const std::string& p) override { Add("loaded " + p); }
    void OnVideoAdFailedToLoad(const std::string& p, FallbackLoadError e,
                               const std::string& m) override {
        Add("load failed " + p + " " + engine::ToString(e) + " " + m);
    }
    void OnVideoAdShowFailure(const std::string& p, FallbackShowError e,
                              const std::string& m) override {
        // The message is left out here, unlike in the load failure, so expected show failures end
        // with the error's name.
        Add("show failed " + p + " " + engine::ToString(e));
    }
    void OnVideoAdShowStart(const std::string& p) override { Add("start " + p); }
    void OnVideoAdShowClick(const std::string& p) override { Add("click " + p); }
    void OnVideoAdShowComplete(const std::string& p, ShowCompletionState s) override {
        Add("complete " + p + " " + engine::ToString(s));
    }
};

/// The game's ads service is a component; a destroyed one must hear nothing.
class RecorderComponent : public engine::Behaviour, public Recorder {};

class FallbackTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        recorder.trace = &trace;
    }
    // Clears the trace at the end so that "init ok" stays out of later comparisons; ProbePauses
    // may therefore come before it. A failed ASSERT leaves only this helper, not the calling test.
    void Initialize() {
        FallbackAds::Initialize("1234567", true, &recorder);
        world.RunFor(0.5f);
        ASSERT_TRUE(FallbackAds::isInitialized());
        trace.clear();
    }
    Recorder recorder;
};

TEST_F(FallbackTest, AShowOfAPlacementNeverLoadedFails) {
    Initialize();
    Call([&] { FallbackAds::Show("video", &recorder); });
    EXPECT_TRUE(trace.empty());
    world.Frame();
    EXPECT_EQ(trace, Trace{"show failed video NotReady"});
}

TEST_F(FallbackTest, EverythingBeforeInitialisationFails) {
    FallbackAds::Show("video", &recorder);
    FallbackAds::Load("video", &recorder);
    world.RunFor(1.0f);
    EXPECT_EQ(trace, (Trace{"show failed video NotInitialized",
                            "load failed video InitializeFailed The SDK is not initialized."}));
}

TEST_F(FallbackTest, InitialisationFailsAsScriptedOrForAnEmptyGameId) {
    script.fallback.initSucceeds = false;
    script.fallback.initError = FallbackInitializationError::AdBlockerDetected;
    script.fallback.initMessage = "blocked";
    Apply();
    FallbackAds::Initialize("1234567", false, &recorder);
    world.RunFor(0.5f);
    EXPECT_FALSE(FallbackAds::isInitialized());

    // The script would now let initialisation succeed, so the second failure comes from the game
    // id alone.
    script.fallback.initSucceeds = true;
    Apply();
    FallbackAds::Initialize("", false, &recorder);
    world.RunFor(0.5f);
    EXPECT_FALSE(FallbackAds::isInitialized());
    EXPECT_EQ(trace, (Trace{"init failed AdBlockerDetected blocked",
                            "init failed InvalidArgument The game id is empty."}));
}

TEST_F(FallbackTest, ALoadedPlacementShowsOnceAndCompletesAsScripted) {
    script.fallback.placement.duration = 3.0f;
    script.fallback.placement.click = true;
    // Copies the general settings into an entry of its own, so duration and click must be set
    // first. The override of completion then touches that entry alone.
    script.fallback.placements["rewardedVideo"] = script.fallback.placement;
    script.fallback.placements["rewardedVideo"].completion = ShowCompletionState::Skipped;
    Apply();
    ProbePauses();
    Initialize();
    EXPECT_TRUE(FallbackAds::testMode());
    FallbackAds::Load("rewardedVideo", &recorder);
    world.RunFor(0.6f);
    FallbackAds::Show("rewardedVideo", &recorder);
    world.RunFor(0.2f);
    ASSERT_NE(services().fullScreenContent(), nullptr);
    EXPECT_EQ(services().fullScreenContent()->unit, "rewardedVideo");
    // Together with the 0.2 s above this outlasts the 3 s video. The game pauses before the start
    // is reported and resumes before the completion is, so a listener finds it running again when
    // it hears of the end.
    world.RunFor(3.0f);
    EXPECT_EQ(trace, (Trace{"loaded rewardedVideo", "pause", "start rewardedVideo",
                            "click rewardedVideo", "resume", "complete rewardedVideo Skipped"}));

    // The load was used up by the show.
    trace.clear();
    FallbackAds::Show("rewardedVideo", &recorder);
    world.Frame();
    EXPECT_EQ(trace, Trace{"show failed rewardedVideo NotReady"});
}

TEST_F(FallbackTest, ScriptedLoadAndShowFailuresArriveAsScripted) {
    // The first load takes false and fails, the second takes true and succeeds. Without a
    // successful load the show would end as NotReady and not with the scripted error.
    script.fallback.placement.fill = {false, true};
    script.fallback.placement.loadError = FallbackLoadError::Timeout;
    script.fallback.placement.loadMessage = "slow";
    script.fallback.placement.show = engine::ShowOutcome::FailsToOpen;
    script.fallback.placement.showError = FallbackShowError::VideoPlayerError;
    Apply();
    ProbePauses();
    Initialize();
    FallbackAds::Load("video", &recorder);
    world.RunFor(0.6f);
    FallbackAds::Load("video", &recorder);
    world.RunFor(0.6f);
    FallbackAds::Show("video", &recorder);
    world.RunFor(0.5f);
    // There is no pause and no start line: a video that fails to open leaves the game and the
    // screen alone.
    EXPECT_EQ(trace, (Trace{"load failed video Timeout slow", "loaded video",
                            "show failed video VideoPlayerError"}));
    EXPECT_EQ(services().fullScreenContent(), nullptr);
}

TEST_F(FallbackTest, ThePlayerClosingTheVideoSkipsIt) {
    Initialize();
    FallbackAds::Load("video", &recorder);
    world.RunFor(0.6f);
    FallbackAds::Show("video", &recorder);
    world.RunFor(0.5f);
    // At 0.5 s the start has been reported and the video is still on screen, so there is something
    // to close. The long run afterwards would reveal a second completion.
    EXPECT_TRUE(services().CloseFullScreenContent());
    world.RunFor(3.0f);
    EXPECT_EQ(trace, (Trace{"loaded video", "start video", "complete video Skipped"}));
}

TEST_F(FallbackTest, ADestroyedListenerComponentHearsNothing) {
    Initialize();
    Trace keptTrace;
    auto* kept = engine::GameObject::Create("kept")->AddComponent<RecorderComponent>();
    kept->trace = &keptTrace;
    auto* go = engine::GameObject::Create("ads");
    auto* gone = go->AddComponent<RecorderComponent>();
    gone->trace = &trace;
    world.Frame();
    FallbackAds::Load("video", kept);
    FallbackAds::Load("video", gone);
    // Must come before the world runs, while the answer is still outstanding; otherwise gone would
    // hear it. The other request for the same placement still reaches kept.
    engine::Object::DestroyImmediate(go);
    world.RunFor(1.0f);
    EXPECT_EQ(keptTrace, Trace{"loaded video"});
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
