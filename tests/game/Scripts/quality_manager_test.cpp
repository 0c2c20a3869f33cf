/*
 * Starts a quality manager under several faked memory sizes and checks the quality index that each
 * one stores in the preferences.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Scripts/QualityManager.h"
#include "StoreWorldTest.h"
#include "engine/data/Preferences.h"
#include "engine/platform/SystemInfo.h"

using namespace engine;

namespace {

using QualityManagerTest = testing_support::StoreWorldTest;

TEST_F(QualityManagerTest, QualityPickFollowsTheMemoryBounds) {
    struct Case {
        int memory;
        int quality;
    };
    // After 6144 has stored 2, the last case expects 0 again, so a leftover stored value would
    // fail.
    for (Case c : {Case{4095, 0}, Case{4096, 1}, Case{6143, 1}, Case{6144, 2}, Case{1024, 0}}) {
        SystemInfo::SetSystemMemorySizeForTests(c.memory);
        GameObject::Create("Quality")->AddComponent<QualityManager>();
        world.Frame();
        EXPECT_EQ(Preferences::GetInt("Quality", -1), c.quality) << c.memory;
    }
    SystemInfo::SetSystemMemorySizeForTests(std::nullopt);
}

}  // namespace
