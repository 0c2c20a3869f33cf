/*
 * Checks the store's packs, which are paid for with watched videos. ClaimPack() selects a pack and
 * makes the offer through the popup; GiveRewardAfterCompleteAds() counts one video for the
 * selected pack and pays its coins when the last one is reached. The count is kept in the
 * preferences under "pack" plus the index.
 */
#include "MenuWorldTest.h"
#include "_Template/Scripts/StoreHandler.h"

using namespace engine;

namespace {

class StoreTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakePopup();
        BuildScope scope;
        store = GameObject::Create("Store")->AddComponent<StoreHandler>();
        // Small pays 500 coins for 1 video, Big 3000 coins for 3.
        store->packs = {StorePack{"Small", 500, 1, {}}, StorePack{"Big", 3000, 3, {}}};
    }
    StoreHandler* store = nullptr;
};

TEST_F(StoreTest, OneVideoPackPaysAtOnceAndAsksAgain) {
    store->ClaimPack(0);
    EXPECT_EQ(Message(), "Watch 1 Videos To Get This Pack.");
    EXPECT_EQ(popup->rewardItem, "storePack");
    EXPECT_TRUE(WatchButtonShown());
    store->GiveRewardAfterCompleteAds();
    EXPECT_EQ(Message(), "Congratulations! You Have Got Selcted Pack Reward.");
    EXPECT_EQ(profile->Coins(), 500);
    // Paying resets the count to 0; the default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("pack0", -1), 0);
    store->ClaimPack(0);
    EXPECT_EQ(Message(), "Watch 1 Videos To Get This Pack.");
}

TEST_F(StoreTest, PacksCountTheirVideosApart) {
    store->ClaimPack(1);
    EXPECT_EQ(Message(), "Watch 3 Videos To Get This Pack.");
    store->GiveRewardAfterCompleteAds();
    EXPECT_EQ(Message(), "Remaining 2 Videos To Get This Pack.");
    EXPECT_EQ(Preferences::GetInt("pack1", 0), 1);
    // Claiming another pack halfway must not disturb pack 1: its count stays 1, so its next offer
    // asks for 3 - 1 = 2 videos. The coins end at 500 + 3000.
    store->ClaimPack(0);
    store->GiveRewardAfterCompleteAds();
    EXPECT_EQ(Preferences::GetInt("pack1", 0), 1);
    store->ClaimPack(1);
    EXPECT_EQ(Message(), "Watch 2 Videos To Get This Pack.");
    store->GiveRewardAfterCompleteAds();
    store->GiveRewardAfterCompleteAds();
    EXPECT_EQ(profile->Coins(), 3500);
    EXPECT_EQ(Preferences::GetInt("pack1", -1), 0);
}

TEST_F(StoreTest, WithoutRewardedVideosTheOfferOnlySetsTheReward) {
    store->useRewardedVideo = false;
    store->ClaimPack(1);
    EXPECT_EQ(popup->rewardItem, "storePack");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(WatchButtonShown());
}

TEST_F(StoreTest, UnknownPacksAreRefusedAndAStalePackIndexPaysTheFirst) {
    store->ClaimPack(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "StoreHandler.packs: index 5 is outside the 2 entries; 0 is used"));
    EXPECT_EQ(store->packIndex, 0);
    // Set directly, past ClaimPack()'s check, so the reward step has to handle the bad index
    // itself: it falls back to pack 0 and pays 500.
    store->packIndex = 9;
    store->GiveRewardAfterCompleteAds();
    EXPECT_EQ(profile->Coins(), 500);
}

}  // namespace
