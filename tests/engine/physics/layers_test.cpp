/*
 * Checks the table of layer names and the bit masks made from layer numbers, including names and
 * numbers that do not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using engine::LayerMask;

namespace {

TEST(LayersTest, BuiltInNamesAndRunTimeNames) {
    struct {
        int layer;
        const char* name;
    } builtIn[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (const auto& b : builtIn) {
        EXPECT_EQ(LayerMask::NameToLayer(b.name), b.layer);
        EXPECT_EQ(LayerMask::LayerToName(b.layer), b.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    LayerMask::SetLayerName(20, "MOTA_Vehicle");
    LayerMask::SetLayerName(21, "MOTA_WheelCollider");
    EXPECT_EQ(LayerMask::NameToLayer("MOTA_Vehicle"), 20);
    // Each known name adds the bit of its layer; the unknown one adds nothing, although its lookup
    // gives -1.
    EXPECT_EQ(LayerMask::GetMask("MOTA_Vehicle", "MOTA_WheelCollider", "Nope"),
              (1 << 20) | (1 << 21));
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);

    engine::Debug::Capture log;
    LayerMask::SetLayerName(40, "Far");
    EXPECT_TRUE(log.Contains("SetLayerName: layer numbers must be between 0 and 31"));
}

TEST(LayersTest, MasksAndTheDefaultRaycastLayers) {
    EXPECT_TRUE(LayerMask(-1).Contains(31));
    // Layer 2 is "Ignore Raycast", which the default mask leaves out.
    EXPECT_FALSE(LayerMask(engine::Physics::DefaultRaycastLayers).Contains(2));
    EXPECT_TRUE(LayerMask(engine::Physics::DefaultRaycastLayers).Contains(0));
    EXPECT_FALSE(LayerMask::Of(3).Contains(4));
    // The top layer lands on the sign bit, so the shift is done unsigned and then converted to
    // int.
    EXPECT_EQ(LayerMask::Of(31).value, static_cast<int>(1u << 31));
    // 32 is one past the last layer and gives an empty mask.
    EXPECT_EQ(LayerMask::Of(32).value, 0);
}

}  // namespace
