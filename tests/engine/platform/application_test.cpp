/*
 * Checks the application interface: which addresses OpenURL hands to the host, how settings are
 * read back, and how pause, focus and quit reach behaviours. A recorder takes the place of the URL
 * handler, and message recorders on objects in different states show who was told. Pause, focus
 * and quit belong to the current world, while settings such as the identifier are process-wide and
 * are put back by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

using namespace engine;
using platform_test::MessageRecorder;
using platform_test::PlatformTest;

namespace {

class OpenUrlTest : public PlatformTest {
  protected:
    std::vector<std::string> opened;
    void InstallRecorder() {
        // The handler captures the fixture, so it must not outlive the test; the fixture's
        // TearDown removes it.
        Application::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
};

TEST_F(OpenUrlTest, RefusesEverythingButWebAddressesWithOneErrorLine) {
    InstallRecorder();
    // Apart from other schemes, the list holds near misses: a longer word that starts with http,
    // missing slashes, an empty host, and spaces or control characters before or inside an
    // otherwise good address.
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "mailto:someone@example.com",
        "httpx://example.com",
        "http:example.com",
        "http://",
        "https:///etc/passwd",
        "",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\nForged line",
        "https://example.com/\x7f",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // Cleared for each address, so that the count of one belongs to this call alone.
        log.sink().Clear();
        Application::OpenURL(url);
        EXPECT_EQ(log.Errors(), 1);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrlTest, RefusalLineNamesTheAddressWithoutPassingControlCharactersThrough) {
    Application::OpenURL("file:///etc/passwd");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Application.OpenURL refused \"file:///etc/passwd\": only http and "
                             "https addresses are opened"));
    // The newline is shown as a question mark, so an address cannot start a log line of its own.
    Application::OpenURL("https://example.com/\nForged line");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Application.OpenURL refused \"https://example.com/?Forged line\": "
                             "only http and https addresses are opened"));
}

TEST_F(OpenUrlTest, HandsWebAddressesToTheHostUnchanged) {
    InstallRecorder();
    // The scheme is matched without regard to case, and quotes, dollar signs and percent escapes
    // must arrive exactly as given, neither escaped nor decoded.
    const std::vector<std::string> accepted = {
        "http://example.com",
        "https://example.com/store/details?id=com.example.busgame",
        "HTTPS://Example.com/Path#part",
        "https://example.com/q?a=1&b=$(touch%20x);'\"",
    };
    for (const auto& url : accepted) Application::OpenURL(url);
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(OpenUrlTest, WithoutAHandlerTheAddressIsLoggedAsInfo) {
    Application::OpenURL("https://example.com/page");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Application.OpenURL: https://example.com/page"));
}

TEST(NetworkReachabilityParse, KnowsTheThreeCommandLineWords) {
    EXPECT_EQ(ParseNetworkReachability("none"), NetworkReachability::NotReachable);
    EXPECT_EQ(ParseNetworkReachability("carrier"),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ParseNetworkReachability("lan"), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Words must match exactly: upper case or a trailing space yields no value instead of a guess.
    for (const char* bad : {"", "LAN", "wifi", "lan "}) EXPECT_FALSE(ParseNetworkReachability(bad));
}

TEST_F(PlatformTest, ReachabilityDefaultsToTheLocalNetworkAndIsSettable) {
    EXPECT_EQ(Application::internetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    for (auto r :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Application::SetInternetReachability(r);
        EXPECT_EQ(Application::internetReachability(), r);
    }
}

TEST_F(PlatformTest, SettingsKeepWhatWasSet) {
    EXPECT_EQ(Application::identifier(), "com.example.busgame");
    Application::SetIdentifier("org.example.other");
    Application::SetVersion("2.3.4");
    Application::SetTargetFrameRate(100);
    EXPECT_EQ(Application::identifier(), "org.example.other");
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::targetFrameRate(), 100);
    EXPECT_TRUE(Application::isPlaying());

    // The platform in force before the change must not count as mobile, or the check after it
    // would prove nothing.
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::Phone);
    EXPECT_TRUE(Application::isMobilePlatform());
}

class ApplicationMessagesTest : public PlatformTest {
  protected:
    MessageRecorder* active = nullptr;
    MessageRecorder* inactive = nullptr;    ///< woke, then its object was deactivated
    MessageRecorder* neverWoken = nullptr;  ///< on an object that was never active
    // The order matters. One object is deactivated after its recorder was added, so the recorder
    // has already woken; the sleeper is deactivated before it gets one, so that recorder never
    // wakes.
    void SetUp() override {
        active = GameObject::Create("active")->AddComponent<MessageRecorder>();
        inactive = GameObject::Create("inactive")->AddComponent<MessageRecorder>();
        inactive->gameObject()->SetActive(false);
        GameObject* sleeper = GameObject::Create("sleeper");
        sleeper->SetActive(false);
        neverWoken = sleeper->AddComponent<MessageRecorder>();
        world.Frame();
    }
    // The member pointer picks which list to compare, so pause and focus share one check.
    void ExpectOnlyActiveGot(const std::vector<bool>& expected,
                             std::vector<bool> MessageRecorder::*list) {
        EXPECT_EQ(active->*list, expected);
        EXPECT_TRUE((inactive->*list).empty());
        EXPECT_TRUE((neverWoken->*list).empty());
    }
};

// Three calls yield two messages, because a call that does not change the state sends nothing.
TEST_F(ApplicationMessagesTest, PauseChangesReachActiveBehavioursOnly) {
    EXPECT_FALSE(Application::isPaused());
    Application::SetPaused(true);
    Application::SetPaused(true);  // a repeat of the state the host already reported
    EXPECT_TRUE(Application::isPaused());
    Application::SetPaused(false);
    ExpectOnlyActiveGot({true, false}, &MessageRecorder::pauses);
    EXPECT_TRUE(active->focuses.empty());
}

TEST_F(ApplicationMessagesTest, FocusChangesReachActiveBehavioursOnly) {
    EXPECT_TRUE(Application::isFocused());
    // A new world starts focused, so this call changes nothing and the first recorded message is
    // the loss of focus.
    Application::SetFocused(true);  // already focused
    Application::SetFocused(false);
    EXPECT_FALSE(Application::isFocused());
    Application::SetFocused(true);
    ExpectOnlyActiveGot({false, true}, &MessageRecorder::focuses);
    EXPECT_TRUE(active->pauses.empty());
}

// The request stays set after the first call, and the second sends no further message.
TEST_F(ApplicationMessagesTest, QuitSendsOnApplicationQuitOnceToActiveBehaviours) {
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(active->quits, 1);
    EXPECT_EQ(inactive->quits, 0);
    EXPECT_EQ(neverWoken->quits, 0);
}

TEST_F(ApplicationMessagesTest, AFreshWorldRunsUnpausedAndFocused) {
    Application::Quit();
    Application::SetPaused(true);
    Application::SetFocused(false);
    {
        // While it lives, this world is the current one and answers with its own fresh state. When
        // it ends, the outer world is current again with its quit and pause intact.
        World next;
        EXPECT_FALSE(Application::isQuitRequested());
        EXPECT_FALSE(Application::isPaused());
        EXPECT_TRUE(Application::isFocused());
    }
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(Application::isPaused());
}

// Uses no fixture, because the fixture would bring a world with it. Each of the three calls logs
// one error, and the queries answer with their defaults: not quitting, not paused, focused.
TEST(ApplicationWithoutWorld, RunStateCallsWriteAnErrorLineAndDoNothing) {
    Debug::Capture log;
    // A world left over from elsewhere would take the calls, and the checks below would then test
    // something else.
    ASSERT_EQ(World::Current(), nullptr);
    Application::Quit();
    Application::SetPaused(true);
    Application::SetFocused(false);
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Application.Quit without a world; ignored"));
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPlaying());
}

}  // namespace
