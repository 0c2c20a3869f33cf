/*
 * Tests remote config against a scripted service and a pinned wall clock. Fetch and Activate wrap
 * the two steps a value takes: a fetch stores it, and activation makes GetValue return it.
 * Throttling and caching go by the clock, which the tests move with AdvanceForTests, while running
 * the world lets answers and updates arrive. A changed script has to be handed over before the
 * fetch it is meant for.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/RemoteConfig.h"

namespace {

using engine::ConfigUpdateEventArgs;
using engine::DateTime;
using engine::FetchFailureReason;
using engine::FetchOutcome;
using engine::LastFetchStatus;
using engine::RemoteConfig;
using engine::ServiceTask;
using engine::TaskStatus;
using engine::TimeSpan;
using engine::ValueSource;

class RemoteConfigTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Clock::SetNowForTests(start);
    }
    // The clock is static and would otherwise stay pinned for later tests in the same process.
    void TearDown() override { engine::Clock::SetNowForTests(std::nullopt); }

    // The default cache span is zero, so a plain Fetch is not answered from the cache. The result
    // is empty when no answer came within 1 s; callers that use -> directly count on an answer.
    std::optional<ServiceTask> Fetch(TimeSpan cache = {}) {
        std::optional<ServiceTask> task;
        Call([&] {
            RemoteConfig::FetchAsync(cache, Checked([&task](const ServiceTask& t) { task = t; }));
        });
        world.RunFor(1.0f);
        return task;
    }
    void Activate() {
        RemoteConfig::ActivateAsync(nullptr);
        world.RunFor(0.2f);
    }

    const DateTime start{2026, 5, 4, 10, 0, 0};
};

TEST_F(RemoteConfigTest, ValuesComeFromTheActivatedFetchThenTheDefaultsThenFalse) {
    // ads is in both sources with opposite values, left only in the fetched ones, right only in
    // the defaults. So ads reads false, true, true, false as the test moves from no data through
    // defaults and fetch to activation.
    script.remoteConfig.values = {{"ads", false}, {"left", true}};
    Apply();
    bool stored = false;
    RemoteConfig::SetDefaultsAsync({{"ads", true}, {"right", true}},
                                   Checked([&stored] { stored = true; }));
    EXPECT_FALSE(RemoteConfig::GetValue("ads").booleanValue());
    world.RunFor(0.1f);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(RemoteConfig::GetValue("ads").booleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("ads").source(), ValueSource::DefaultValue);

    const auto task = Fetch();
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(RemoteConfig::info().fetchTime, start);
    EXPECT_TRUE(RemoteConfig::GetValue("ads").booleanValue()) << "fetched is not active yet";

    // Empty until the callback runs, so a missing answer differs from an answer of false.
    std::optional<bool> activated;
    RemoteConfig::ActivateAsync([&activated](bool a) { activated = a; });
    world.RunFor(0.2f);
    EXPECT_EQ(activated, true);
    EXPECT_FALSE(RemoteConfig::GetValue("ads").booleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("ads").source(), ValueSource::RemoteValue);
    EXPECT_TRUE(RemoteConfig::GetValue("left").booleanValue());
    EXPECT_TRUE(RemoteConfig::GetValue("right").booleanValue());
    EXPECT_FALSE(RemoteConfig::GetValue("nowhere").booleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("nowhere").source(), ValueSource::StaticValue);

    RemoteConfig::ActivateAsync([&activated](bool a) { activated = a; });
    world.RunFor(0.2f);
    EXPECT_EQ(activated, false) << "nothing new to activate";
    EXPECT_EQ(synchronous, 0);
}

TEST_F(RemoteConfigTest, EachFetchOutcomeEndsItsTaskAndInfoAsScripted) {
    struct Case {
        FetchOutcome outcome;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {FetchOutcome::Success, TaskStatus::Completed, LastFetchStatus::Success,
         FetchFailureReason::Other},
        {FetchOutcome::Pending, TaskStatus::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Other},
        {FetchOutcome::Throttled, TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {FetchOutcome::Error, TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {FetchOutcome::Failure, TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Other},
        {FetchOutcome::Canceled, TaskStatus::Canceled, LastFetchStatus::Pending,
         FetchFailureReason::Other},
    };
    for (const Case& c : cases) {
        // Each outcome gets a world of its own, so that throttling or fetch info left by one row
        // cannot reach the next. The script goes straight to this world's services.
        engine::World fresh;
        auto& services = fresh.System<engine::ServicesSystem>();
        script.remoteConfig.fetch = c.outcome;
        services.SetScript(script);
        std::optional<ServiceTask> task;
        RemoteConfig::FetchAsync({}, [&task](const ServiceTask& t) { task = t; });
        // The status is Pending as soon as the fetch is asked for, and it stays so in the Pending
        // and Canceled rows.
        EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Pending);
        fresh.RunFor(1.0f);
        ASSERT_TRUE(task) << static_cast<int>(c.outcome);
        EXPECT_EQ(task->status, c.task) << static_cast<int>(c.outcome);
        EXPECT_EQ(RemoteConfig::info().lastFetchStatus, c.status) << static_cast<int>(c.outcome);
        EXPECT_EQ(RemoteConfig::info().lastFetchFailureReason, c.reason)
            << static_cast<int>(c.outcome);
    }
}

TEST_F(RemoteConfigTest, AThrottledFetchStaysThrottledUntilItsEnd) {
    script.remoteConfig.fetch = FetchOutcome::Throttled;
    script.remoteConfig.throttleSeconds = 600.0f;
    Apply();
    EXPECT_TRUE(Fetch()->IsFaulted());
    const auto info = RemoteConfig::info();
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(info.throttledEndTime.ToString(), "2026-05-04 10:10:00");

    // The service would answer now, but the throttling holds for its 10 minutes.
    script.remoteConfig.fetch = FetchOutcome::Success;
    Apply();
    // Now 10:05:00, inside the throttling: the fetch fails although the script would let it
    // succeed, and the end is not pushed back. The 301 s below lead to 10:10:01, one second past
    // the end.
    engine::Clock::AdvanceForTests(300.0);
    EXPECT_TRUE(Fetch()->IsFaulted());
    EXPECT_EQ(RemoteConfig::info().throttledEndTime.ToString(), "2026-05-04 10:10:00");
    engine::Clock::AdvanceForTests(301.0);
    EXPECT_TRUE(Fetch()->IsCompleted());
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpirationAnswersFromTheCache) {
    script.remoteConfig.values = {{"ads", true}};
    Apply();
    ASSERT_TRUE(Fetch()->IsCompleted());
    // With an error scripted from here on, a completed task must come from the cache and a faulted
    // one from the service. After 30 s the first fetch is within the 60 s limit, and fetchTime
    // keeps the time of that fetch.
    script.remoteConfig.fetch = FetchOutcome::Error;
    Apply();
    engine::Clock::AdvanceForTests(30.0);
    EXPECT_TRUE(Fetch(TimeSpan::FromSeconds(60))->IsCompleted());
    EXPECT_EQ(RemoteConfig::info().fetchTime, start);
    EXPECT_TRUE(Fetch(TimeSpan{})->IsFaulted()) << "zero always asks the service";
}

TEST_F(RemoteConfigTest, RealTimeUpdatesFetchNewValuesAndNameTheChangedKeys) {
    script.remoteConfig.values = {{"ads", true}, {"left", true}};
    // Both delays count from adding the listener: the first 2.1 s bring the update due at 2 s, and
    // 0.2 s in Activate plus 1 s more reach 3.3 s and bring the error due at 3 s.
    script.remoteConfig.updates = {{2.0f, {{"ads", false}, {"left", true}, {"new", true}}, {}},
                                   {3.0f, {}, std::string("stream closed")}};
    Apply();
    Fetch();
    Activate();
    std::vector<ConfigUpdateEventArgs> updates;
    auto* owner = engine::GameObject::Create("listener");
    RemoteConfig::AddOnConfigUpdateListener(
        owner, Checked([&updates](const ConfigUpdateEventArgs& a) { updates.push_back(a); }));
    world.RunFor(2.1f);
    ASSERT_EQ(updates.size(), 1u);
    // Compared with the active values, ads went from true to false and new was added; left is
    // unchanged, so it is not named.
    EXPECT_EQ(updates[0].updatedKeys, (std::vector<std::string>{"ads", "new"}));
    EXPECT_FALSE(updates[0].error);
    EXPECT_TRUE(RemoteConfig::GetValue("ads").booleanValue()) << "updates are not activated";
    // No Fetch is needed in between: the update has already brought the new values along.
    Activate();
    EXPECT_FALSE(RemoteConfig::GetValue("ads").booleanValue());
    world.RunFor(1.0f);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].error, "stream closed");
    EXPECT_EQ(offMainThread, 0);
}

}  // namespace
