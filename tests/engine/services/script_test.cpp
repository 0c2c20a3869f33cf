/*
 * Builds ServiceScript values from JSON and checks three things: the parsed fields, the error
 * logged for a bad value, and how a script file replaces the script in force. The parsing tests
 * hand inline documents straight to FromJson, while the file tests go through LoadScriptFile and a
 * temporary file that the fixture writes. The script set through Services is static state that
 * outlives a world, so the fixture puts a default one back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/ServiceScript.h"

namespace {

using engine::AdFormat;
using engine::ConsentStatus;
using engine::FetchOutcome;
using engine::LoadOutcome;
using engine::RewardTiming;
using engine::Services;
using engine::ServiceScript;
using engine::ShowCompletionState;
using engine::ShowOutcome;
using nlohmann::json;

class ScriptTest : public services_test::ServicesTest {
  protected:
    // Without the reset, a script set by one test would still be in force in the next. The removal
    // also suits tests that wrote no file, because std::filesystem::remove just returns false for
    // a path that does not exist.
    void TearDown() override {
        Services::SetScript(ServiceScript{});
        std::filesystem::remove(path);
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller loads the file. A second Write replaces the earlier text, because opening an
    // ofstream truncates.
    void Write(const std::string& text) { std::ofstream(path) << text; }

    // The running test's name goes into the file name, so tests of this fixture do not share a
    // file. current_test_info() is null while no test runs; the fixture is constructed as part of
    // a test, which makes the call valid here.
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("busgame-services-" +
          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json"))
            .string();
};

TEST_F(ScriptTest, EverySectionReadsFromJson) {
    const auto s = ServiceScript::FromJson(json::parse(R"({
        "adNetwork": {
            "initLatency": 1.5,
            "adapters": [{"name": "A", "ready": false}, {"name": "B", "description": "fine"}],
            "interstitial": {"fill": ["fail", "both", "neither", "ok"], "loadLatency": 0,
                             "loadError": {"code": 2, "message": "offline"},
                             "show": "fail", "showError": {"code": 0, "message": "x"}},
            "rewarded": {"reward": "after_close", "rewardAmount": 3, "rewardType": "fuel",
                         "duration": 4, "click": true, "paidValue": 77, "currency": "GBP"},
            "appOpen": {"fill": "fail"}
        },
        "fallback": {"init": "fail", "initError": "InvalidArgument", "initMessage": "m",
                     "placement": {"fill": "fail", "completion": "skipped"},
                     "placements": {"video": {"fill": ["fail", "ok"], "show": "fail",
                                              "showError": "NoConnection"}}},
        "consent": {"statuses": ["required", "required", "obtained"], "region": "not_eea",
                    "deviceHashedId": "ABC", "updateError": {"code": 5, "message": "down"},
                    "formAvailable": false, "formDuration": 3},
        "analytics": {"dependency": "unavailable", "latency": 2},
        "remoteConfig": {"fetch": "throttled", "throttleSeconds": 60, "values": {"ads": false},
                         "updates": [{"delay": 5, "values": {"ads": true}},
                                     {"delay": 6, "error": "lost"}]},
        "unknownSection": {"ignored": true}
    })"));
    EXPECT_EQ(s.adNetwork.initLatency, 1.5f);
    ASSERT_EQ(s.adNetwork.adapters.size(), 2u);
    EXPECT_FALSE(s.adNetwork.adapters[0].ready);
    // The JSON gives adapter A no description, so this text is filled in for an adapter that is
    // not ready.
    EXPECT_EQ(s.adNetwork.adapters[0].description, "Not ready");
    EXPECT_EQ(s.adNetwork.adapters[1].description, "fine");
    const auto& i = s.adNetwork.interstitial;
    // The array keeps its order, and the names map to outcomes one by one: "fail" to Error, "both"
    // to Both, "neither" to Neither, "ok" to Ad.
    EXPECT_EQ(i.fill, (std::vector<LoadOutcome>{LoadOutcome::Error, LoadOutcome::Both,
                                                LoadOutcome::Neither, LoadOutcome::Ad}));
    EXPECT_EQ(i.loadLatency, 0.0f);
    EXPECT_EQ(i.loadError.code, 2);
    EXPECT_EQ(i.loadError.message, "offline");
    EXPECT_EQ(i.show, ShowOutcome::FailsToOpen);
    const auto& r = s.adNetwork.rewarded;
    EXPECT_EQ(r.reward, RewardTiming::AfterClose);
    EXPECT_EQ(r.rewardItem.amount, 3.0);
    EXPECT_EQ(r.rewardItem.type, "fuel");
    EXPECT_TRUE(r.click);
    EXPECT_EQ(r.paid.value, 77);
    EXPECT_EQ(r.paid.currencyCode, "GBP");
    // A single name is accepted in place of an array and becomes a list of one.
    EXPECT_EQ(s.adNetwork.format(AdFormat::AppOpen).fill,
              std::vector<LoadOutcome>{LoadOutcome::Error});
    // The document has no banner section, so this is the default fill.
    EXPECT_EQ(s.adNetwork.banner.fill, std::vector<LoadOutcome>{LoadOutcome::Ad});

    EXPECT_FALSE(s.fallback.initSucceeds);
    EXPECT_EQ(s.fallback.initError, engine::FallbackInitializationError::InvalidArgument);
    // "rewardedVideo" has no entry under "placements", so the lookup falls back to the common
    // "placement" settings.
    EXPECT_EQ(s.fallback.ForPlacement("rewardedVideo").fill, std::vector<bool>{false});
    const auto& video = s.fallback.ForPlacement("video");
    EXPECT_EQ(video.fill, (std::vector<bool>{false, true}));
    EXPECT_EQ(video.showError, engine::FallbackShowError::NoConnection);
    EXPECT_EQ(video.completion, ShowCompletionState::Skipped)
        << "a named placement starts from the common one";

    EXPECT_EQ(s.consent.statuses,
              (std::vector<ConsentStatus>{ConsentStatus::Required, ConsentStatus::Required,
                                          ConsentStatus::Obtained}));
    EXPECT_EQ(s.consent.region, engine::DebugGeography::NotEEA);
    EXPECT_EQ(s.consent.deviceHashedId, "ABC");
    // updateError is optional and is dereferenced on the next line, so the test has to stop here
    // if it is empty.
    ASSERT_TRUE(s.consent.updateError);
    EXPECT_EQ(s.consent.updateError->errorCode, 5);
    EXPECT_FALSE(s.consent.formAvailable);
    EXPECT_EQ(s.consent.formDuration, 3.0f);

    EXPECT_EQ(s.analytics.dependency, engine::DependencyStatus::UnavailableOther);
    EXPECT_EQ(s.analytics.latency, 2.0f);

    EXPECT_EQ(s.remoteConfig.fetch, FetchOutcome::Throttled);
    EXPECT_EQ(s.remoteConfig.throttleSeconds, 60.0f);
    EXPECT_EQ(s.remoteConfig.values, (std::map<std::string, bool>{{"ads", false}}));
    ASSERT_EQ(s.remoteConfig.updates.size(), 2u);
    EXPECT_EQ(s.remoteConfig.updates[0].values.at("ads"), true);
    EXPECT_FALSE(s.remoteConfig.updates[0].error);
    EXPECT_EQ(s.remoteConfig.updates[1].error, "lost");
    // Also covers "unknownSection": a key the parser does not know is skipped without an error.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ScriptTest, ABadValueIsNamedByItsPathAndKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text holds one bad value, and the expected message gives the dotted path down to it.
    // For a map entry the path includes the entry's own key ("ads"); for an adapter without a name
    // it stops at the array.
    const Case cases[] = {
        {R"({"adNetwork": {"interstitial": {"fill": "maybe"}}})",
         R"(Service script: "adNetwork.interstitial.fill" must be one of "ok", "fail", "neither", "both"; the default stays)"},
        {R"({"adNetwork": {"rewarded": {"loadLatency": -1}}})",
         R"(Service script: "adNetwork.rewarded.loadLatency" must be a number of seconds, 0 or more; the default stays)"},
        {R"({"adNetwork": {"banner": {"fill": []}}})",
         R"(Service script: "adNetwork.banner.fill" must be a name or a non-empty array of names; the default stays)"},
        {R"({"consent": {"formAvailable": "yes"}})",
         R"(Service script: "consent.formAvailable" must be true or false; the default stays)"},
        {R"({"remoteConfig": {"values": {"ads": 1}}})",
         R"(Service script: "remoteConfig.values.ads" must be true or false; the default stays)"},
        {R"({"fallback": "everything"})",
         R"(Service script: "fallback" must be an object; the default stays)"},
        {R"({"adNetwork": {"adapters": [{"ready": true}]}})",
         R"(Service script: "adNetwork.adapters" must be an array of {"name": string, "ready": bool}; the default stays)"},
    };
    const ServiceScript defaults;
    for (const Case& c : cases) {
        // The count below is per case, so errors from the previous case must go first.
        log.sink().Clear();
        const auto s = ServiceScript::FromJson(json::parse(c.text));
        EXPECT_TRUE(log.Contains(c.error)) << c.text;
        EXPECT_EQ(log.Errors(), 1) << c.text;
        // Every case checks all five fields, not just the one it spoils, so a bad value that
        // disturbed a neighbouring section would show up too. The adapter case compares sizes: the
        // entry without a name must not be added.
        EXPECT_EQ(s.adNetwork.interstitial.fill, defaults.adNetwork.interstitial.fill);
        EXPECT_EQ(s.adNetwork.rewarded.loadLatency, defaults.adNetwork.rewarded.loadLatency);
        EXPECT_EQ(s.consent.formAvailable, defaults.consent.formAvailable);
        EXPECT_EQ(s.adNetwork.adapters.size(), defaults.adNetwork.adapters.size());
        EXPECT_TRUE(s.remoteConfig.values.empty());
    }
}

TEST_F(ScriptTest, AScriptFileBecomesTheScriptOfTheCurrentAndEveryNewWorld) {
    Write(R"({"adNetwork": {"interstitial": {"fill": "fail"}}})");
    ASSERT_TRUE(Services::LoadScriptFile(path));
    EXPECT_EQ(services().script().adNetwork.interstitial.fill,
              std::vector<LoadOutcome>{LoadOutcome::Error});
    // Constructed after the file was loaded, so it has to pick up the script from the static state
    // rather than from the first world.
    engine::World next;
    services_test::Loaded loaded;
    services_test::LoadFormat(AdFormat::Interstitial, "unit", loaded);
    next.RunFor(1.0f);
    // With fill "fail" the load must end in an error and no ad. The result is read after the new
    // world has run for a second, which gives the simulated load time to finish.
    EXPECT_FALSE(loaded.ad);
    EXPECT_TRUE(loaded.error);
}

TEST_F(ScriptTest, AMissingOrBrokenFileKeepsTheScriptInForce) {
    // 9 serves as a marker: if either failed load replaced the script, even with a default one,
    // the checks below would no longer find it.
    script.adNetwork.initLatency = 9.0f;
    Services::SetScript(script);
    EXPECT_FALSE(Services::LoadScriptFile(path + ".missing"));
    Write("{ not json");
    EXPECT_FALSE(Services::LoadScriptFile(path));
    EXPECT_EQ(Services::script().adNetwork.initLatency, 9.0f);
    EXPECT_EQ(services().script().adNetwork.initLatency, 9.0f);
    // One error for the missing file and one for the text that does not parse.
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
