/*
 * Drives the consent API against a scripted service: a test fills script.consent, applies it,
 * starts an update and runs the world so that answers can arrive. RunFlow and LoadForm form a loop
 * of callbacks, in which a successful update leads to a load, a required form is shown, and its
 * dismissal loads again. The callbacks leave counts and errors in the fixture, which the tests
 * read once the world has run. A script must be applied before the call it is meant for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/services/Consent.h"

namespace {

using engine::ConsentForm;
using engine::ConsentInformation;
using engine::ConsentStatus;
using engine::DebugGeography;
using engine::FormError;

/// The consent flow as the game runs it: update, then load and show the form for as long as
/// consent is required, loading it again after each dismissal.
class ConsentTest : public services_test::ServicesTest {
  protected:
    // A failed update or an unavailable form ends the flow in this callback, so loads stays 0 for
    // the offline and the under-age case.
    void RunFlow(engine::ConsentRequestParameters parameters = {}) {
        Call([&] {
            ConsentInformation::Update(parameters, Checked([this](std::optional<FormError> e) {
                                           updateError = e;
                                           if (!e && ConsentInformation::IsConsentFormAvailable())
                                               LoadForm();
                                       }));
        });
    }
    void LoadForm() {
        ConsentForm::Load(
            Checked([this](std::shared_ptr<ConsentForm> form, std::optional<FormError> e) {
                ++loads;
                if (e || !form) {
                    loadError = e;
                    return;
                }
                // The status is read again on each load, as a dismissal may have changed it. This
                // check ends the loop: the statuses Required, Obtained give one load with a show,
                // then a second load that stops here.
                if (ConsentInformation::consentStatus() != ConsentStatus::Required) return;
                ++shows;
                form->Show(Checked([this](std::optional<FormError> e) {
                    if (e) {
                        showError = e;
                        return;
                    }
                    LoadForm();
                }));
            }));
    }

    std::optional<FormError> updateError, loadError, showError;
    int loads = 0;
    int shows = 0;
};

TEST_F(ConsentTest, ConsentRequiredKTimesThenObtainedShowsTheFormKTimes) {
    for (int k : {1, 3}) {
        // For k = 3 the statuses are Required three times, then Obtained. That makes four loads,
        // of which the first three are shown, hence k + 1 loads below.
        script.consent.statuses.assign(k, ConsentStatus::Required);
        script.consent.statuses.push_back(ConsentStatus::Obtained);
        Apply();
        loads = shows = 0;
        RunFlow();
        world.RunFor(20.0f);
        EXPECT_EQ(shows, k);
        EXPECT_EQ(loads, k + 1);
        EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    }
    EXPECT_EQ(synchronous, 0);
    EXPECT_EQ(offMainThread, 0);
}

TEST_F(ConsentTest, ConsentNotRequiredOrObtainedLoadsTheFormWithoutShowingIt) {
    for (ConsentStatus status : {ConsentStatus::NotRequired, ConsentStatus::Obtained}) {
        script.consent.statuses = {status};
        Apply();
        loads = shows = 0;
        RunFlow();
        world.RunFor(5.0f);
        // A form is available even when none is required, so the load happens and the status check
        // in LoadForm holds back the show.
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(shows, 0);
        EXPECT_EQ(ConsentInformation::consentStatus(), status);
    }
}

TEST_F(ConsentTest, BeforeAnUpdateTheStatusIsUnknownAndNoFormLoads) {
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    // Called directly, without the availability check that RunFlow makes, so the refusal comes
    // from Load itself.
    LoadForm();
    world.RunFor(1.0f);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->errorCode, FormError::kInvalidOperation);
}

TEST_F(ConsentTest, AnUpdateErrorLeavesTheStatusAsItWas) {
    script.consent.updateError = FormError{7, "offline"};
    Apply();
    RunFlow();
    world.RunFor(5.0f);
    ASSERT_TRUE(updateError);
    EXPECT_EQ(updateError->ToString(), "FormError 7: offline");
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(loads, 0);
}

TEST_F(ConsentTest, TheDebugGeographyAppliesOnlyToListedTestDevices) {
    // In the first row the listed device makes the NotEEA setting win over a scripted region of
    // EEA, so the scripted Required turns into NotRequired. In the last row Disabled leaves the
    // region in charge even for a listed device. The failure message prints devices[0], so a row
    // needs at least one entry.
    struct Case {
        DebugGeography geography;
        std::vector<std::string> devices;
        DebugGeography region;
        ConsentStatus expected;
    };
    const Case cases[] = {
        {DebugGeography::NotEEA,
         {"SIMULATED-DEVICE"},
         DebugGeography::EEA,
         ConsentStatus::NotRequired},
        {DebugGeography::NotEEA, {""}, DebugGeography::EEA, ConsentStatus::Required},
        {DebugGeography::EEA,
         {"SIMULATED-DEVICE"},
         DebugGeography::NotEEA,
         ConsentStatus::Required},
        {DebugGeography::EEA, {""}, DebugGeography::NotEEA, ConsentStatus::NotRequired},
        {DebugGeography::Disabled,
         {"SIMULATED-DEVICE"},
         DebugGeography::NotEEA,
         ConsentStatus::NotRequired},
    };
    for (const Case& c : cases) {
        script.consent.statuses = {ConsentStatus::Required};
        script.consent.region = c.region;
        Apply();
        engine::ConsentRequestParameters parameters;
        parameters.consentDebugSettings = {c.geography, c.devices};
        ConsentInformation::Update(parameters, nullptr);
        world.RunFor(0.5f);
        EXPECT_EQ(ConsentInformation::consentStatus(), c.expected)
            << static_cast<int>(c.geography) << " " << c.devices[0];
    }
}

TEST_F(ConsentTest, AUserUnderTheAgeOfConsentIsNeverAsked) {
    script.consent.statuses = {ConsentStatus::Required};
    Apply();
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = true;
    RunFlow(parameters);
    world.RunFor(5.0f);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    EXPECT_EQ(loads, 0);
}

TEST_F(ConsentTest, AFormShowsOnceAndHoldsTheScreenWithoutPausingTheGame) {
    script.consent.statuses = {ConsentStatus::Required};
    script.consent.formDuration = 2.0f;
    Apply();
    ProbePauses();
    ConsentInformation::Update({}, nullptr);
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&form](auto f, auto) { form = f; });
    world.RunFor(0.5f);
    ASSERT_TRUE(form);
    int dismissed = 0;
    std::optional<FormError> second;
    form->Show([&dismissed](std::optional<FormError> e) { dismissed += e ? 0 : 1; });
    // Asked before the first show has had a frame to open, yet already refused: the form is spent
    // from the first call on.
    form->Show([&second](std::optional<FormError> e) { second = e; });
    world.Frame();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->errorCode, FormError::kInvalidOperation);
    ASSERT_NE(services().fullScreenContent(), nullptr);
    EXPECT_EQ(services().fullScreenContent()->format, "consent");
    world.RunFor(2.0f);
    EXPECT_EQ(dismissed, 1);
    // ProbePauses writes pauses and resumes into trace, so an empty trace after the whole show
    // means that neither happened.
    EXPECT_TRUE(trace.empty()) << "the consent form paused the game";
}

}  // namespace
