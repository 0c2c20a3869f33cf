/*
 * Checks the popup that shows messages and starts rewarded videos. An offer puts a key into
 * rewardItem and shows the watch button; ShowRewardedAds() then picks the receiver of the reward
 * by that key, and the grant arrives once the video has run. The plain fixture has no ads service,
 * while the derived one adds the service and a navigator, so refusals and full video runs can both
 * be tested.
 */
#include <string>

#include "AdsData/AdPurchaseStatus.h"
#include "MenuWorldTest.h"
#include "_Template/Scripts/StoreHandler.h"

using namespace engine;

namespace {

class PopupTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakePopup();
    }
    /// The services' full-screen content right now ("" when none).
    std::string OnScreen() {
        const auto* content = world.System<ServicesSystem>().fullScreenContent();
        return content ? content->format : std::string();
    }
};

TEST_F(PopupTest, WakesWithItsWatchButtonHidden) {
    EXPECT_EQ(MessageTyping::Instance.get(), popup);
    EXPECT_FALSE(WatchButtonShown());
    EXPECT_FALSE(popup->panel->gameObject()->activeSelf());
}

TEST_F(PopupTest, PlainMessagesHideTheWatchButtonOffersKeepItUntilClosed) {
    // The button is on but no reward is set, so the next message switches it off.
    popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Hello");
    EXPECT_EQ(Message(), "Hello");
    EXPECT_TRUE(popup->panel->gameObject()->activeSelf());
    EXPECT_TRUE(popup->panel->enabled());
    EXPECT_FALSE(WatchButtonShown());

    // With a reward key set, the button survives later messages until Close() empties the key.
    popup->rewardItem = MessageTyping::kGiveCoins;
    popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Offer");
    popup->StartWriting("A later plain message");
    EXPECT_TRUE(WatchButtonShown());

    popup->Close();
    EXPECT_EQ(popup->rewardItem, "");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(popup->panel->gameObject()->activeSelf());
    popup->StartWriting("After closing");
    EXPECT_FALSE(WatchButtonShown());
}

TEST_F(PopupTest, WatchButtonRefusesWithoutTheAdsService) {
    popup->rewardItem = MessageTyping::kGiveCoins;
    popup->ShowRewardedAds();
    EXPECT_EQ(Message(), "Sorry! SomeThing Wrong or Internet Problem. \n Try Later");
    // A refusal leaves the reward key in place, so the offer is still set for another try.
    EXPECT_EQ(popup->rewardItem, "giveCoins");
}

class PopupWithAdsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        MakeAds();
        MakeNavigator();
        world.Frame();
    }
};

TEST_F(PopupWithAdsTest, FreeCoinsVideoPaysExactlyOneHundredAndHidesTheButton) {
    navigator->ShowRewardForCoins();
    ASSERT_TRUE(WatchButtonShown());
    popup->ShowRewardedAds();
    // Five seconds let the video run to its end and the grant arrive; the payment does not happen
    // inside ShowRewardedAds().
    world.RunFor(5.0f);
    EXPECT_EQ(profile->Coins(), 100);
    EXPECT_EQ(navigator->coinsUiText->text(), "100");
    EXPECT_EQ(Message(), "Congratulations! You Have Got 100 Coins.");
    EXPECT_FALSE(WatchButtonShown());
    EXPECT_EQ(popup->rewardItem, "giveCoins");
}

TEST_F(PopupWithAdsTest, RefusalsAskForNoVideo) {
    // A known key is refused with the sorry text when ads are removed or the network is down. An
    // unknown or empty key changes nothing, so the earlier text "before" stays.
    struct Case {
        const char* key;
        bool removed;
        bool online;
        const char* message;
    };
    const char* sorry = MessageTyping::kSorry;
    for (const Case& c :
         {Case{"giveCoins", true, true, sorry}, Case{"storePack", true, true, sorry},
          Case{"giveCoins", false, false, sorry}, Case{"noSuchReward", false, true, "before"},
          Case{"", false, true, "before"}}) {
        SCOPED_TRACE(c.key);
        AdPurchaseStatus::SetAdsStatus(c.removed ? 1 : 0);
        Application::SetInternetReachability(c.online
                                                 ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : NetworkReachability::NotReachable);
        popup->StartWriting("before");
        popup->rewardItem = c.key;
        popup->ShowRewardedAds();
        EXPECT_EQ(Message(), c.message);
        // The wait gives a video that starts with a delay time to appear, so an empty screen
        // really means none was asked for.
        world.RunFor(1.5f);
        EXPECT_EQ(OnScreen(), "");
    }
    EXPECT_EQ(profile->Coins(), 0);
}

TEST_F(PopupWithAdsTest, AGrantWhoseOwnerIsGoneIsDropped) {
    GameObject* storeObject = GameObject::Create("Store");
    auto* store = storeObject->AddComponent<StoreHandler>();
    store->packs = {StorePack{"Small", 500, 1, {}}};
    store->ClaimPack(0);
    popup->ShowRewardedAds();
    // The store goes away between the request and the grant. One video would have completed this
    // pack and paid 500, so 0 coins shows that the grant was dropped, and it must happen without
    // an error line.
    Object::Destroy(storeObject);
    world.RunFor(5.0f);
    EXPECT_EQ(profile->Coins(), 0);
    EXPECT_EQ(Errors(), 0);
}

// The receiver is looked up before the video is requested, so nobody watches a video that cannot
// pay.
TEST_F(PopupWithAdsTest, AnOfferWhoseOwnerIsMissingAsksForNoVideo) {
    popup->rewardItem = MessageTyping::kStorePack;
    popup->ShowRewardedAds();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MessageTyping: no StoreHandler in the scene; no video is asked for"));
    world.RunFor(1.5f);
    EXPECT_EQ(OnScreen(), "");
}

}  // namespace
