/*
 * Runs the menu and the gameplay sound manager through a shared set of typed tests, then checks
 * where they differ. Volumes travel from the profile through its music and sound delegates to the
 * manager's two audio sources, and a manager is subscribed just while it is enabled. The on/off
 * switch works separately, through the global listener volume: 0 mutes and 1 restores. Tests often
 * set the listener to 0.5, a value the switch does not produce, to see whether a call re-applied
 * the switch.
 */
#include "SettingsFixture.h"

#include "engine/core/SceneManager.h"

using engine::AudioListener;
using engine::AudioSource;
using engine::LogLevel;

namespace settings_test {
namespace {

// One fixture template serves both managers. Inside a TYPED_TEST the base class depends on the
// type parameter, which is why inherited members are reached through this-> and MakeManager
// through this->template.
template <class Manager>
class SoundManagerTest : public SettingsTest {};

using Managers = testing::Types<MenuSoundManager, GamePlaySoundManager>;
// A type added to this list runs through all the typed tests below.
TYPED_TEST_SUITE(SoundManagerTest, Managers);

TYPED_TEST(SoundManagerTest, SubscribedExactlyWhileEnabled) {
    auto* manager = this->template MakeManager<TypeParam>();
    DataManager* profile = this->profile;
    EXPECT_EQ(profile->musicDelegate.Count(), 1);
    EXPECT_EQ(profile->soundDelegate.Count(), 1);

    // Two rounds expose a leak: if disabling left a handler behind, the second enabling would give
    // a count of 2.
    for (int round = 0; round < 2; ++round) {
        manager->SetEnabled(false);
        EXPECT_EQ(profile->musicDelegate.Count(), 0);
        EXPECT_EQ(profile->soundDelegate.Count(), 0);
        manager->SetEnabled(true);
        EXPECT_EQ(profile->musicDelegate.Count(), 1);
        EXPECT_EQ(profile->soundDelegate.Count(), 1);
    }
    manager->gameObject()->SetActive(false);
    manager->gameObject()->SetActive(true);
    EXPECT_EQ(profile->musicDelegate.Count(), 1);

    profile->SetMusicVolume(0.25f);
    profile->SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->bgMusicAudioSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->sfxAudioSource->volume(), 0.5f);

    // While disabled the manager misses the change to 0.75, so its source stays at the 0.25 it
    // received last.
    manager->SetEnabled(false);
    profile->SetMusicVolume(0.75f);
    EXPECT_FLOAT_EQ(manager->bgMusicAudioSource->volume(), 0.25f);

    // Enabled again first, so that the destruction itself has to remove the subscription.
    manager->SetEnabled(true);
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(profile->musicDelegate.Count(), 0);
    // A handler left behind would now be called on a destroyed manager; the test passes if this
    // call simply returns.
    profile->SetMusicVolume(0.5f);
}

TYPED_TEST(SoundManagerTest, StoredSwitchOffMutesTheListenerWhenTheSceneStarts) {
    DataManager* profile = this->profile;
    profile->SetSoundOnOff(0);
    profile->SetMusicVolume(0.4f);
    profile->SetSFXVolume(0.6f);
    // Filled by the scene builder below, which captures it by reference; it has to outlive the
    // load.
    engine::Ref<TypeParam> manager;
    engine::SceneManager::AddScene(1, "Scene",
                                   [&] { manager = this->template MakeManager<TypeParam>(); });
    // The manager does not exist until the scene is built, so it can learn the values stored above
    // only by reading the profile as it starts.
    engine::SceneManager::LoadScene(1);
    this->world.Frame();

    ASSERT_TRUE(manager);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->bgMusicAudioSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(manager->sfxAudioSource->volume(), 0.6f);

    // Playing an effect does not lift the mute: the clip starts but stays inaudible.
    manager->PlaySfxSounds(this->clip);
    EXPECT_EQ(this->Started(this->clip), 1);
    EXPECT_FLOAT_EQ(this->voices->started.back().gain, 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TYPED_TEST(SoundManagerTest, StoredSwitchOnRestoresTheListenerWhenTheSceneStarts) {
    // Muted by hand beforehand, so a volume of 1 afterwards must come from the manager's start.
    // The test sets no volumes itself; 0.7 and 1.0 are the starting values.
    AudioListener::SetVolume(0.0f);
    auto* manager = this->template MakeManager<TypeParam>();
    this->world.Frame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(manager->bgMusicAudioSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(manager->sfxAudioSource->volume(), 1.0f);
}

/// The listener volume is re-applied from the switch after every effect, even one that
/// could not play.
TYPED_TEST(SoundManagerTest, PlaySfxSoundsWithAMissingClipOrSource) {
    auto* manager = this->template MakeManager<TypeParam>();
    this->world.Frame();
    AudioSource* effects = manager->sfxAudioSource.get();

    AudioListener::SetVolume(0.5f);
    manager->PlaySfxSounds(nullptr);
    EXPECT_EQ(this->Started(this->clip), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);

    // Two ways of lacking a source follow: first an empty reference, then one that still refers to
    // a destroyed object. Both must be tolerated without an error line.
    manager->sfxAudioSource.reset();
    AudioListener::SetVolume(0.5f);
    manager->PlaySfxSounds(this->clip);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);

    manager->sfxAudioSource = effects;
    engine::Object::DestroyImmediate(effects->gameObject());
    AudioListener::SetVolume(0.5f);
    manager->PlaySfxSounds(this->clip);
    manager->UpdateSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(this->log.Errors(), 0);
}

TYPED_TEST(SoundManagerTest, EffectsOverlapOnTheEffectsSource) {
    auto* manager = this->template MakeManager<TypeParam>();
    this->world.Frame();
    // Both calls fall into the same frame, so two started voices show that the second effect
    // neither replaces nor waits for the first.
    manager->PlaySfxSounds(this->clip);
    manager->PlaySfxSounds(this->clip);
    EXPECT_EQ(this->Started(this->clip), 2);
}

TYPED_TEST(SoundManagerTest, InstanceLooksUpTheScenesManagerOnce) {
    EXPECT_EQ(TypeParam::Instance(), nullptr);
    // A failed lookup is not remembered: each of the two calls searches again and logs, giving two
    // lines.
    EXPECT_EQ(TypeParam::Instance(), nullptr);
    EXPECT_EQ(this->log.sink().Count(LogLevel::Info), 2);

    auto* manager = this->template MakeManager<TypeParam>();
    // Cleared so that the count covers just the successful case: the first call finds the manager
    // and logs once, the second returns the remembered one silently.
    this->log.sink().Clear();
    EXPECT_EQ(TypeParam::Instance(), manager);
    EXPECT_EQ(TypeParam::Instance(), manager);
    EXPECT_EQ(this->log.sink().Count(LogLevel::Info), 1);
    EXPECT_TRUE(this->log.Contains(LogLevel::Info, "WARRING: MISSING Instance"));
}

// A concrete class lets TEST_F be used for behaviour that belongs to this manager alone.
class MenuSoundManagerTest : public SoundManagerTest<MenuSoundManager> {};

TEST_F(MenuSoundManagerTest, ClickPlaysOnlyWithClipAndSourceAndLeavesTheSwitch) {
    auto* manager = MakeManager<MenuSoundManager>();
    world.Frame();
    EXPECT_EQ(MenuSoundManager::instance.get(), manager);

    AudioListener::SetVolume(0.5f);
    manager->PlaySfxButtonClick();  // no click clip
    EXPECT_EQ(this->Started(this->clip), 0);
    manager->buttonClickAudioClip = clip;
    manager->PlaySfxButtonClick();
    EXPECT_EQ(this->Started(this->clip), 1);
    // Still 0.5: the menu click leaves the listener alone, unlike PlaySfxSounds().
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    manager->sfxAudioSource.reset();
    manager->PlaySfxButtonClick();
    EXPECT_EQ(log.Errors(), 0);
}

class GamePlaySoundManagerTest : public SoundManagerTest<GamePlaySoundManager> {};

TEST_F(GamePlaySoundManagerTest, ClickReappliesTheSwitchEvenWithoutAClip) {
    auto* manager = MakeManager<GamePlaySoundManager>();
    world.Frame();
    AudioListener::SetVolume(0.5f);
    manager->PlaySfxButtonClick();
    EXPECT_EQ(this->Started(this->clip), 0);
    // The gameplay click sets the listener from the switch even though no clip could start, where
    // the menu manager would leave it at 0.5.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    manager->buttonClickAudioClip = clip;
    manager->PlaySfxButtonClick();
    EXPECT_EQ(this->Started(this->clip), 1);
}

TEST_F(GamePlaySoundManagerTest, StartKeepsOnlyTheMusicInTheFollowerList) {
    auto* manager = MakeManager<GamePlaySoundManager>();
    AudioSource* stray = MakeSource("Stray");
    // A foreign source and an empty entry are placed in the list before the manager starts; its
    // start must leave the music source as the sole entry.
    manager->allAudioSourceList = {stray, nullptr};
    world.Frame();
    ASSERT_EQ(manager->allAudioSourceList.size(), 1u);
    EXPECT_EQ(manager->allAudioSourceList[0].get(), manager->bgMusicAudioSource.get());
    const float strayVolume = stray->volume();
    profile->SetMusicVolume(0.2f);
    // No longer in the list, the stray source does not follow the music volume.
    EXPECT_FLOAT_EQ(stray->volume(), strayVolume);
}

TEST_F(GamePlaySoundManagerTest, SoundOffMutesUntilSoundOnOff) {
    auto* manager = MakeManager<GamePlaySoundManager>();
    world.Frame();
    manager->SoundOff();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // SoundOff() mutes the listener without touching the stored switch, so SoundOnOff() can read 1
    // from the profile and restore the volume.
    EXPECT_EQ(profile->SoundOnOff(), 1);
    manager->SoundOnOff();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(GamePlaySoundManagerTest, MusicSetInTheMenusReachesTheGameplayMusicAtItsStart) {
    auto* menus = MakeManager<MenuSoundManager>();
    world.Frame();
    profile->SetMusicVolume(0.35f);
    EXPECT_FLOAT_EQ(menus->bgMusicAudioSource->volume(), 0.35f);

    engine::Ref<GamePlaySoundManager> gameplay;
    // The volume changes before the gameplay manager exists, so no delegate call can reach it; it
    // has to take 0.35 from the profile when it starts.
    engine::SceneManager::AddScene(2, "Gameplay",
                                   [&] { gameplay = MakeManager<GamePlaySoundManager>(); });
    engine::SceneManager::LoadScene(2);
    world.Frame();
    ASSERT_TRUE(gameplay);
    EXPECT_FLOAT_EQ(gameplay->bgMusicAudioSource->volume(), 0.35f);
    EXPECT_EQ(profile->musicDelegate.Count(), 1);  // the menus' manager went with its scene
}

}  // namespace
}  // namespace settings_test
