/*
 * Covers the dependency check and the event log, which keeps names in memory and appends one JSON
 * object per line to a file. The fixture gives each test its own folder and a fixed clock, so the
 * written lines can be compared as exact text. Dependency results come from the service script and
 * arrive only after the world has run, while logged events can be read back at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/services/Analytics.h"

namespace {

using engine::Analytics;
using engine::DependencyStatus;

class AnalyticsTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        directory = std::filesystem::temp_directory_path() /
                    ("busgame-analytics-" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an interrupted run would add lines to the expected output, so the folder
        // starts empty.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        file = (directory / "events.jsonl").string();
        Analytics::SetLogFile(file);
        engine::Clock::SetNowForTests(engine::DateTime(2026, 5, 4, 10, 30, 0));
    }
    void TearDown() override {
        Analytics::SetLogFile("");
        // Lifts the fixed time, which would otherwise carry over into later tests in the same
        // process.
        engine::Clock::SetNowForTests(std::nullopt);
        std::filesystem::remove_all(directory);
    }
    // A file that was never created cannot be opened and yields an empty list, just as an empty
    // file does.
    std::vector<std::string> FileLines() const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path directory;
    std::string file;
};

TEST_F(AnalyticsTest, TheDependencyCheckAnswersAsScriptedOnTheMainThread) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        script.analytics.dependency = status;
        Apply();
        // Declared inside the loop so that the first status cannot pass for a missing second
        // answer.
        std::optional<DependencyStatus> answer;
        Call([&] {
            Analytics::CheckAndFixDependenciesAsync(
                Checked([&answer](DependencyStatus s) { answer = s; }));
        });
        world.RunFor(0.2f);
        EXPECT_EQ(answer, status);
    }
    EXPECT_EQ(synchronous, 0);
    EXPECT_EQ(offMainThread, 0);
}

TEST_F(AnalyticsTest, EventsGoToMemoryAndToJsonLinesInOrder) {
    Analytics::LogEvent("Mode_1_Level_2_Start");
    // The line break must be escaped in the JSON; written raw, it would split this event into two
    // lines and FileLines would return three entries.
    Analytics::LogEvent("with \"quotes\"\nand a line break");
    EXPECT_EQ(
        Analytics::loggedEvents(),
        (std::vector<std::string>{"Mode_1_Level_2_Start", "with \"quotes\"\nand a line break"}));
    EXPECT_EQ(
        FileLines(),
        (std::vector<std::string>{
            R"({"event":"Mode_1_Level_2_Start","time":"2026-05-04 10:30:00"})",
            R"({"event":"with \"quotes\"\nand a line break","time":"2026-05-04 10:30:00"})"}));
}

TEST_F(AnalyticsTest, EventsAreDroppedOnceTheDependenciesAreKnownToBeMissing) {
    script.analytics.dependency = DependencyStatus::UnavailableMissing;
    Apply();
    Analytics::CheckAndFixDependenciesAsync(nullptr);
    // The check has to be answered before the events are logged, because they are dropped only
    // once the result is known.
    world.RunFor(0.2f);
    Analytics::LogEvent("Refuel");
    Analytics::LogEvent("");
    EXPECT_TRUE(Analytics::loggedEvents().empty());
    EXPECT_TRUE(FileLines().empty());
    EXPECT_TRUE(log.Contains("Analytics::LogEvent got an empty event name; skipped"));
}

TEST_F(AnalyticsTest, AnUnwritableFileKeepsEventsInMemoryWithOneErrorLine) {
    // The parent folder is never created, so the file cannot be opened. Both events still reach
    // memory, and the second failure adds no further error line.
    Analytics::SetLogFile((directory / "missing-folder" / "events.jsonl").string());
    Analytics::LogEvent("a");
    Analytics::LogEvent("b");
    EXPECT_EQ(Analytics::loggedEvents(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
