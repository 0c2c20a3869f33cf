#include <gtest/gtest.h>

#include "engine/data/Resources.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"

namespace {

/// The shared input actions live for the whole program once loaded. Released here, after the
/// last test and before static destruction, because the engine's list of enabled actions is
/// itself a static that may already be gone when the asset would otherwise be destroyed.
class ReleaseSharedActions : public ::testing::Environment {
  public:
    void TearDown() override {
        MOTA_InputActions::instance.reset();
        engine::Resources::Remove("MOTA_InputActions");
    }
};

[[maybe_unused]] ::testing::Environment* const kReleaseSharedActions =
    ::testing::AddGlobalTestEnvironment(new ReleaseSharedActions);

}  // namespace
