/*
 * Checks how the scripted ad network reports its adapters, when initialization completes and which
 * adapter a loaded ad names. Each test relies on simulated time: a request is made, the world is
 * run forward, and the answer is examined afterwards. Script changes are passed to the services
 * with Apply before the request that depends on them.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/services/AdNetwork.h"

namespace {

using engine::AdapterState;
using engine::AdNetwork;

class AdNetworkTest : public services_test::ServicesTest {};

TEST_F(AdNetworkTest, InitializeListsEveryAdapterInOrderWithItsState) {
    script.adNetwork.adapters = {
        {"First", false, "timed out"}, {"Second", true, "Ready"}, {"Third", true, "Ready"}};
    script.adNetwork.initLatency = 0.5f;
    Apply();
    engine::InitializationStatus status;
    int calls = 0;
    Call([&] {
        AdNetwork::Initialize(Checked([&](const engine::InitializationStatus& s) {
            status = s;
            ++calls;
        }));
    });
    // With a latency of 0.5, nothing may arrive by 0.4; the next run brings the total to 0.6, past
    // the deadline.
    world.RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(AdNetwork::isInitialized());
    world.RunFor(0.2f);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(AdNetwork::isInitialized());
    ASSERT_EQ(status.adapterStatuses.size(), 3u);
    EXPECT_EQ(status.adapterStatuses[0].name, "First");
    EXPECT_EQ(status.adapterStatuses[0].initializationState, AdapterState::NotReady);
    EXPECT_EQ(status.adapterStatuses[0].description, "timed out");
    EXPECT_EQ(status.adapterStatuses[1].initializationState, AdapterState::Ready);
    EXPECT_EQ(status.adapterStatuses[2].name, "Third");
    EXPECT_EQ(synchronous, 0);
    EXPECT_EQ(offMainThread, 0);
}

TEST_F(AdNetworkTest, TheServedAdNamesTheFirstReadyAdapter) {
    // The adapter that is not ready is listed first, so taking the first entry regardless of state
    // would fail.
    script.adNetwork.adapters = {{"Sleepy", false, ""}, {"Awake", true, ""}};
    Apply();
    services_test::Loaded loaded;
    services_test::LoadFormat(engine::AdFormat::Interstitial, "unit", loaded);
    world.RunFor(1.0f);
    ASSERT_TRUE(loaded.ad);
    EXPECT_EQ(loaded.ad->GetResponseInfo().mediationAdapterClassName, "Awake");
    EXPECT_EQ(loaded.ad->GetResponseInfo().ToString(),
              "ResponseId: " + loaded.ad->GetResponseInfo().responseId + ", Adapter: Awake");
}

TEST_F(AdNetworkTest, AFreshWorldStartsUninitialised) {
    AdNetwork::Initialize(nullptr);
    world.RunFor(1.0f);
    EXPECT_TRUE(AdNetwork::isInitialized());
    // Constructing a second world is enough to make the static query answer false, although the
    // fixture's world was initialized and still exists.
    engine::World fresh;
    EXPECT_FALSE(AdNetwork::isInitialized());
}

}  // namespace
