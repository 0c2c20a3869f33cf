#pragma once
#include "ScopedTempDir.h"
#include "TestWorld.h"
#include "engine/data/Preferences.h"

namespace testing_support {

/// A fresh world with an empty preferences store of its own, closed and removed after the test,
/// so tests that keep progress or settings never see each other's values.
class StoreWorldTest : public WorldTest {
  protected:
    void SetUp() override { engine::Preferences::Open(dir.path().string()); }
    void TearDown() override { engine::Preferences::Close(); }

    ScopedTempDir dir{"busgame-store"};
};

}  // namespace testing_support
