/*
 * Checks the small pieces around the ads: identifier records, the ads-removed flag, callbacks
 * bound to an owner, two delays and the consent form loop. The record tests need no world and
 * capture the log themselves; the others step a simulated world frame by frame. Delays are
 * therefore measured in simulated time, usually by looking shortly before and shortly after the
 * moment they should end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "AdsData/ADUnits.h"
#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/CustomTimer.h"
#include "AdsData/GDPRConsentMessage.h"
#include "AdsData/OwnedAction.h"
#include "AdsData/TurnMeOff.h"
#include "AdsWorldTest.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/services/Consent.h"
#include "engine/services/ServicesSystem.h"

using namespace engine;
using ads_test::AdsWorldTest;
using ads_test::Receiver;

namespace {

// --- records and the ads-removed flag ---

TEST(ADUnitsTest, BothRecordsHoldEveryIdentifier) {
    for (const char* name : {"ADUnits_Live", "ADUnits_Test"}) {
        SCOPED_TRACE(name);
        // A fresh capture for each record, so errors from one are not counted against the other.
        Debug::Capture log;
        const ADUnits units = ADUnits::Load(name);
        EXPECT_EQ(log.Errors(), 0);
        for (const std::string* id :
             {&units.APP_ID, &units.SmallBannerLeft_IDs, &units.SmallBannerRight_IDs,
              &units.MediumBanner_IDs, &units.IAD_ID, &units.IRAD_ID, &units.RAD_ID,
              &units.APPOPEN_ID})
            EXPECT_FALSE(id->empty());
        EXPECT_EQ(units.GAME_ID.size(), 7u);
        // npos means that no character other than a digit was found; with the size check, the
        // value is exactly seven digits.
        EXPECT_EQ(units.GAME_ID.find_first_not_of("0123456789"), std::string::npos);
        EXPECT_EQ(units.VIDEO_PLACEMENT, "video");
        EXPECT_EQ(units.REWARDED_VIDEO_PLACEMENT, "rewardedVideo");
    }
    EXPECT_NE(ADUnits::Load("ADUnits_Live").IAD_ID, ADUnits::Load("ADUnits_Test").IAD_ID);
}

// A bad entry costs only itself. RAD_ID holds the number 7, so it keeps its empty default and an
// error names it, while IAD_ID is still read and the unknown key does no harm.
TEST(ADUnitsTest, MissingKeysKeepDefaultsAndWrongKindsAreErrorLines) {
    Debug::Capture log;
    const ADUnits units =
        ADUnits::FromJson(nlohmann::json{{"IAD_ID", "unit"}, {"RAD_ID", 7}, {"unknown", "x"}});
    EXPECT_EQ(units.IAD_ID, "unit");
    EXPECT_EQ(units.RAD_ID, "");
    EXPECT_EQ(units.VIDEO_PLACEMENT, "video");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ADUnits: \"RAD_ID\" is not a string; kept \"\""));

    // A root that is an array has no keys to read, so every field keeps its default instead of the
    // load failing.
    EXPECT_EQ(ADUnits::FromJson(nlohmann::json::array()).REWARDED_VIDEO_PLACEMENT, "rewardedVideo");
    EXPECT_EQ(ADUnits::Load("ADUnits_Missing").IAD_ID, "");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ADUnits: no identifiers record \"ADUnits_Missing\"; its identifiers "
                             "stay empty"));
}

// The flag is not cached: a value written straight to Preferences takes effect at the next call.
// An absent key counts as ads available, and asking does not create the key.
TEST_F(AdsWorldTest, AdsRemovedFlagIsReadAtEveryTest) {
    EXPECT_TRUE(AdPurchaseStatus::isAdsAvailable());
    EXPECT_FALSE(Preferences::HasKey("RemoveAds"));
    AdPurchaseStatus::SetAdsStatus(1);
    EXPECT_EQ(Preferences::GetInt("RemoveAds"), 1);
    EXPECT_FALSE(AdPurchaseStatus::isAdsAvailable());
    Preferences::SetInt("RemoveAds", 0);
    EXPECT_TRUE(AdPurchaseStatus::isAdsAvailable());
    Preferences::SetInt("RemoveAds", 2);  // anything but 0 removes them
    EXPECT_FALSE(AdPurchaseStatus::isAdsAvailable());
}

// --- owned actions ---

void CountFree();
// A plain function pointer carries no state, so the count has to live outside the function; the
// test resets it before use.
int freeCalls = 0;
void CountFree() {
    ++freeCalls;
}

// An action does not keep its owner alive. Once the owner is destroyed the call is skipped and
// reported as OwnerGone; the text passed to Run starts the warning, so a log reader can tell which
// step was lost.
TEST_F(AdsWorldTest, OwnedActionIsSkippedOnceItsOwnerIsGone) {
    Receiver* receiver = NewReceiver();
    const OwnedAction action(receiver, &Receiver::Call);
    EXPECT_EQ(action.Invoke(), OwnedAction::Outcome::Ran);
    Object::DestroyImmediate(receiver->gameObject());
    EXPECT_TRUE(action.ownerGone());
    EXPECT_EQ(action.Run("Test: the step"), OwnedAction::Outcome::OwnerGone);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Test: the step: its owner is gone; skipped"));

    EXPECT_EQ(OwnedAction().Invoke(), OwnedAction::Outcome::Empty);
    // Binding to a null owner gives an action that tests false, so callers can check it like a
    // null pointer.
    EXPECT_FALSE(OwnedAction(static_cast<Receiver*>(nullptr), &Receiver::Call));
    freeCalls = 0;
    // A free function has no owner that could disappear, so it simply runs.
    EXPECT_EQ(OwnedAction(&CountFree).Invoke(), OwnedAction::Outcome::Ran);
    EXPECT_EQ(freeCalls, 1);
}

// --- the one-shot timer ---

class TimerTest : public AdsWorldTest {
  protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        oneShot = GameObject::Create("Timer")->AddComponent<CustomTimer>();
        first = NewReceiver("First");
        second = NewReceiver("Second");
    }
    CustomTimer* oneShot = nullptr;
    Receiver* first = nullptr;
    Receiver* second = nullptr;
};

// At time scale zero scaled time stands still, so the action can fire only if the delay counts
// unscaled time.
TEST_F(TimerTest, FiresAfterOneSecondOfUnscaledTimeEvenAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    // The loop below gives up after three seconds, so a timer that never fires fails the count
    // instead of hanging the test.
    const float start = Time::unscaledTime();
    oneShot->StartTimer(OwnedAction(first, &Receiver::Call));
    while (first->calls == 0 && Time::unscaledTime() - start < 3.0f) world.Frame();
    EXPECT_EQ(first->calls, 1);
    // The delay can end only on a frame, hence the tolerance of one and a half sixtieths of a
    // second, 0.025 s.
    EXPECT_NEAR(Time::unscaledTime() - start, 1.0f, 1.5f / 60.0f);
    EXPECT_FALSE(oneShot->isRunning);
    world.RunFor(2.0f);
    EXPECT_EQ(first->calls, 1);
}

// The restart comes halfway through the first delay. The second action fires a full second after
// the restart, about 1.5 s after the first start, and the first action never runs.
TEST_F(TimerTest, ARestartReplacesTheActionAndBeginsTheDelayAgain) {
    oneShot->StartTimer(OwnedAction(first, &Receiver::Call));
    world.RunFor(0.5f);
    oneShot->StartTimer(OwnedAction(second, &Receiver::Call));
    const float restart = Time::time();
    world.RunFor(2.0f);
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_NEAR(second->lastTime - restart, 1.0f, 1.5f / 60.0f);
}

// An empty action is allowed: the delay still runs out and the timer goes idle without an error.
TEST_F(TimerTest, WithoutAnActionItOnlyReturnsToIdle) {
    oneShot->StartTimer(OwnedAction());
    world.RunFor(1.2f);
    EXPECT_FALSE(oneShot->isRunning);
    EXPECT_EQ(log.Errors(), 0);
}

// The action restarts the timer from inside its own call. If the timer marked itself idle after
// running the action, it would wipe out that restart. The runs fall at about 1, 2 and 3 s, and the
// third does not restart it.
TEST_F(TimerTest, AnActionThatStartsTheTimerAgainKeepsItRunning) {
    auto* restarter = GameObject::Create("Restarter")->AddComponent<Receiver>();
    int runs = 0;
    // Declared before it is assigned because the lambda refers to itself. It is captured by
    // reference, so it and the counter must outlive the last firing.
    std::function<void()> again;
    again = [&] {
        if (++runs < 3) oneShot->StartTimer(OwnedAction(restarter, again));
    };
    oneShot->StartTimer(OwnedAction(restarter, again));
    world.RunFor(3.5f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(oneShot->isRunning);
}

// --- the self-hiding object ---

TEST_F(AdsWorldTest, TurnMeOffHidesItsObjectHalfASecondAfterEachEnable) {
    GameObject* toast = GameObject::Create("Toast");
    toast->AddComponent<TurnMeOff>();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        toast->SetActive(true);
        world.RunFor(0.45f);
        EXPECT_TRUE(toast->activeSelf());
        world.RunFor(0.1f);
        EXPECT_FALSE(toast->activeSelf());
    }
}

// At half speed the half second takes a full one: 0.9 s of running is 0.45 s scaled, and 1.1 s is
// 0.55 s.
TEST_F(AdsWorldTest, TurnMeOffCountsScaledTime) {
    GameObject* toast = GameObject::Create("Toast");
    toast->AddComponent<TurnMeOff>();
    Time::SetTimeScale(0.5f);
    world.RunFor(0.9f);
    EXPECT_TRUE(toast->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(toast->activeSelf());
}

// Hiding must cancel the pending call. The first check falls 0.65 s after the first showing but
// only 0.35 s after the second, so a leftover call would already have hidden the object.
TEST_F(AdsWorldTest, TurnMeOffHiddenEarlyGetsItsFullDelayWhenShownAgain) {
    GameObject* toast = GameObject::Create("Toast");
    toast->AddComponent<TurnMeOff>();
    world.RunFor(0.3f);
    toast->SetActive(false);
    toast->SetActive(true);
    world.RunFor(0.35f);  // the first showing's call would have fallen here
    EXPECT_TRUE(toast->activeSelf());
    world.RunFor(0.2f);
    EXPECT_FALSE(toast->activeSelf());
}

// --- the consent flow ---

class ConsentTest : public AdsWorldTest {
  protected:
    /// Runs the flow for `seconds` and counts the forms loaded and the times one was on screen.
    void Run(float seconds) {
        // The script goes in before the component is created, because the flow starts by itself
        // and reads its answers from there.
        services().SetScript(script);
        consent = GameObject::Create("Consent")->AddComponent<GDPRConsentMessage>();
        std::set<const ConsentForm*> loadedForms;
        bool wasUp = false;
        // Measured in unscaled time, so the loop ends whatever the time scale is.
        const float end = Time::unscaledTime() + seconds;
        while (Time::unscaledTime() < end) {
            world.Frame();
            if (consent->_consentForm) loadedForms.insert(consent->_consentForm.get());
            // Only the change from absent to present counts, so a form that stays up for many
            // frames is one showing.
            const bool up = OnScreen() == "consent";
            if (up && !wasUp) ++shown;
            wasUp = up;
        }
        // Replaced on each run, whereas `shown` keeps adding up; a test that runs the flow twice
        // has to reset `shown` itself.
        loads = static_cast<int>(loadedForms.size());
    }
    GDPRConsentMessage* consent = nullptr;
    int loads = 0;
    int shown = 0;
};

// The scripted statuses are used up in order. Required shows the first form, Required again shows
// the second, and Obtained ends the loop with the third form loaded.
TEST_F(ConsentTest, TheFormReturnsWhileConsentIsRequired) {
    script.consent.statuses = {ConsentStatus::Required, ConsentStatus::Required,
                               ConsentStatus::Obtained};
    Run(10.0f);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(loads, 3);  // the last form loads after the status changed and is not shown
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, NotRequiredOrObtainedLoadsTheFormWithoutShowingIt) {
    for (ConsentStatus status : {ConsentStatus::NotRequired, ConsentStatus::Obtained}) {
        SCOPED_TRACE(static_cast<int>(status));
        script.consent.statuses = {status};
        shown = 0;
        Run(3.0f);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(loads, 1);
        // The old flow has to be gone before the next round, so that only one component is at
        // work.
        Object::DestroyImmediate(consent->gameObject());
    }
}

// Having no form is a normal end of the flow, so nothing is logged as an error.
TEST_F(ConsentTest, WithoutAFormTheFlowEnds) {
    script.consent.formAvailable = false;
    Run(3.0f);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(log.Errors(), 0);
}

// The error is written twice: as an information line, and as an error line that adds its message
// and code.
TEST_F(ConsentTest, AnUpdateErrorIsLoggedAndEndsTheFlow) {
    script.consent.updateError = FormError{3, "offline"};
    Run(3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FormError 3: offline"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FormError 3: offline offline 3"));
    EXPECT_EQ(loads, 0);
}

TEST_F(ConsentTest, AFormLoadErrorIsAnErrorLine) {
    script.consent.formLoadError = FormError{5, "no form"};
    Run(3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FormError 5: no form"));
    EXPECT_EQ(shown, 0);
}

// A failed show must not load another form. Since the status would not have changed, the flow
// would otherwise repeat without end; one load in five seconds shows that it stops.
TEST_F(ConsentTest, AFormShowErrorEndsTheLoop) {
    script.consent.formShowError = FormError{7, "cannot show"};
    Run(5.0f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shown, 0);
}

}  // namespace
