#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace testing_support {

/// A fresh world per test with a log capture; the fixed step is 0.02 s and a frame 1/60 s.
class WorldTest : public ::testing::Test {
  protected:
    engine::World world;
    engine::Debug::Capture log;
};

}  // namespace testing_support
