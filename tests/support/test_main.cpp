#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on captured lines; the console stays quiet unless asked for.
    engine::Debug::SetStderrEnabled(std::getenv("BUSGAME_TEST_LOG") != nullptr);
    engine::RegisterEmbeddedResources();
    return RUN_ALL_TESTS();
}
