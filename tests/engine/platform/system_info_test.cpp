/*
 * Checks how the memory size is parsed from meminfo text, how a test override replaces it, and
 * that the machine reports a model and a processor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/SystemInfo.h"

using namespace engine;

namespace {

TEST(SystemInfoMemInfo, ReadsMemTotalInMegabytes) {
    struct Case {
        const char* text;
        std::optional<int> megabytes;
    };
    // Kilobytes are divided by 1024 and rounded down: 16318480 gives 15936 and 1023 gives 0. The
    // key must match from its first character, on whichever line it stands, and a missing or
    // non-numeric value gives no result rather than zero.
    const Case cases[] = {
        {"MemTotal:       16318480 kB\nMemFree:         1021484 kB\n", 15936},
        {"MemFree:         1021484 kB\nMemTotal:        4194304 kB\n", 4096},
        {"MemTotal:\t6291456 kB", 6144},
        {"MemTotal:        1023 kB\n", 0},
        {"MemFree:         1021484 kB\n", std::nullopt},
        {"XMemTotal:       16318480 kB\n", std::nullopt},
        {"MemTotal:        lots kB\n", std::nullopt},
        {"MemTotal:", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SystemInfo::ParseMemInfoMegabytes(c.text), c.megabytes);
    }
}

TEST(SystemInfoMemory, TheOverrideReplacesTheMachineUntilCleared) {
    Debug::Capture log;
    // Read before the override is set, so the last check can show that clearing it brings the same
    // value back.
    const int machine = SystemInfo::systemMemorySize();
    EXPECT_GT(machine, 0);
    EXPECT_EQ(log.Errors(), 0);
    SystemInfo::SetSystemMemorySizeForTests(3000);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    SystemInfo::SetSystemMemorySizeForTests(std::nullopt);
    EXPECT_EQ(SystemInfo::systemMemorySize(), machine);
}

TEST(SystemInfoMachine, ReportsAModelAndAtLeastOneProcessor) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_GE(SystemInfo::processorCount(), 1);
}

}  // namespace
