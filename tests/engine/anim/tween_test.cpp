/*
 * Steps tweens through simulated time and checks the values they write, the handlers they call and
 * when they leave the AnimationSystem. Most tests follow one path: a Tweens factory makes the
 * tween, chained setters configure it, and RunFor or Frame advances it. Run times are often a
 * little longer than the tween, since it begins a frame after it is made. The last two tests drive
 * the same machinery through the TweenAnimation component.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::WorldTest {
  protected:
    Image* MakeImage(const std::string& name = "loading") {
        return GameObject::Create(name)->AddComponent<Image>();
    }
    // Runs even when a test stops early at a failed assertion, so a scale of 0 set there is put
    // back as well.
    void TearDown() override { Time::SetTimeScale(1.0f); }
};

TEST_F(TweenTest, AFillTweenCompletesExactlyOnceAndNotEarly) {
    Image* bar = MakeImage();
    bar->SetFillAmount(0.0f);
    int completions = 0;
    Tweens::FillAmount(bar, 1.0f, 3.0f)->OnComplete([&] { ++completions; });
    world.RunFor(2.95f);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    // This bound depends on the default ease-out. A linear fill would stand at 2.95 / 3 = 0.983
    // here, while OutQuad is already past 0.999.
    EXPECT_GT(bar->fillAmount(), 0.99f);
    world.RunFor(0.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    world.RunFor(1.0f);
    EXPECT_EQ(completions, 1);
    // Auto-kill is on by default, so a completed tween is dropped from the system and can't call
    // its handler a second time.
    EXPECT_EQ(world.System<AnimationSystem>().tweenCount(), 0);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesDoNot) {
    Image* fader = MakeImage("Fader");
    Image* menu = MakeImage("Menu");
    int scaledDone = 0, unscaledDone = 0;
    Tweens::Fade(fader, 0.0f, 1.0f)->OnComplete([&] { ++scaledDone; });
    // The factory returns a handle, used with an arrow, while the setters return the tween itself,
    // so the chain goes on with dots.
    Tweens::Fade(menu, 0.0f, 1.0f)->SetIgnoreTimeScale(true).OnComplete([&] { ++unscaledDone; });
    Time::SetTimeScale(0.0f);
    world.RunFor(2.0f);
    // The comparison is exact because at scale 0 the tween may not take even a small first step.
    EXPECT_EQ(fader->color().a, 1.0f);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(menu->color().a, 0.0f);
    EXPECT_EQ(unscaledDone, 1);
    Time::SetTimeScale(1.0f);
    world.RunFor(1.1f);
    EXPECT_EQ(scaledDone, 1);
    EXPECT_EQ(fader->color().a, 0.0f);
}

TEST_F(TweenTest, FadeKeepsTheColourAndEasesOutByDefault) {
    Image* fader = MakeImage();
    fader->SetColor(Color(0, 0, 0, 1));
    Tweens::Fade(fader, 0.0f, 2.0f);
    world.RunFor(1.0f);
    world.Frame();                                // the tween began a frame after it was made
    EXPECT_NEAR(fader->color().a, 0.25f, 0.01f);  // OutQuad: three quarters of the way at half time
    // Fade moves alpha alone; the black set above has to survive it.
    EXPECT_EQ(fader->color().r, 0.0f);
}

TEST_F(TweenTest, EasesRunFromZeroToOne) {
    // The range ends at InOutBounce, so an ease placed after it in the enum would go untested
    // until this bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    // OutBack overshoots its target before settling, so code that uses eased values can't assume
    // they stay between 0 and 1.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenWithoutCompleting) {
    Image* bar = MakeImage();
    int completions = 0, kills = 0;
    Tweens::FillAmount(bar, 0.0f, 1.0f)->OnComplete([&] { ++completions; }).OnKill([&] {
        ++kills;
    });
    world.RunFor(0.3f);
    Object::Destroy(bar->gameObject());
    // Runs well past the tween's original end, which would reveal a completion fired for a target
    // that no longer exists.
    world.RunFor(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.System<AnimationSystem>().tweenCount(), 0);
}

TEST_F(TweenTest, OwnedHandlersAreSkippedOnceTheOwnerIsGone) {
    Image* bar = MakeImage();
    GameObject* panel = GameObject::Create("Panel");
    int calls = 0;
    // The panel owns the handler but isn't the tween's target. The bar lives on and its tween runs
    // to the end; the call is skipped because the owner has gone.
    Tweens::FillAmount(bar, 0.0f, 0.5f)->OnComplete(panel, [&] { ++calls; });
    Object::DestroyImmediate(panel);
    world.RunFor(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DelayLoopsAndYoyo) {
    Transform* t = GameObject::Create("item")->transform();
    auto tween = Tweens::Scale(t, {2, 2, 2}, 0.5f);
    // The timeline is 0.5 s of delay, 0.5 s up and 0.5 s back, ending at 1.5 s. The delay is spent
    // once: repeated before the second loop, it would push the end to 2 s and fail the checks at
    // 1.6 s.
    tween->SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    world.RunFor(0.5f);
    // The tolerance covers a frame of lag. At 60 frames a second the scale changes by 1 / 0.5 / 60
    // = 0.033 per frame.
    EXPECT_NEAR(t->localScale().x, 1.0f, 0.05f);
    world.RunFor(0.5f);
    EXPECT_NEAR(t->localScale().x, 2.0f, 0.05f);
    EXPECT_TRUE(tween->IsActive());
    world.RunFor(0.6f);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, RewindRestartKillAndComplete) {
    Transform* t = GameObject::Create("panel")->transform();
    int completions = 0;
    auto tween = Tweens::LocalMove(t, {10, 0, 0}, 1.0f);
    // Without auto-kill the tween outlives its completion, which the later Play and Restart calls
    // need.
    tween->SetAutoKill(false).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.RunFor(0.5f);
    // Rewind writes the start value at once, with no frame in between, and leaves the tween
    // paused, so the next half second changes nothing.
    tween->Rewind();
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    world.RunFor(0.5f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    tween->Restart();
    world.RunFor(1.1f);
    EXPECT_EQ(completions, 1);
    tween->Play();  // completed: stays
    world.Frame();
    EXPECT_EQ(completions, 1);
    tween->Restart();
    world.RunFor(0.2f);
    // Passing true completes the tween on the way out: it jumps from about 2 to 10 and calls the
    // handler. A killed tween is finished for good, so the second Kill and the Restart below have
    // no effect.
    tween->Kill(true);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
    tween->Kill(true);
    tween->Restart();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, AnAutoKillTweenRestartedInItsCompletionHandlerPlaysAgain) {
    Image* bar = MakeImage();
    int completions = 0;
    auto tween = Tweens::FillAmount(bar, 1.0f, 1.0f);
    Tween* self = tween.get();
    tween->OnComplete([&] {
        // Restarting from inside the handler wins over auto-kill, so the tween is still active
        // afterwards. Restarting just the first time lets the second completion end it.
        if (++completions == 1) self->Restart();
    });
    world.RunFor(1.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsActive());
    world.RunFor(1.05f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween->IsActive()) << "the second completion kills it as usual";
}

TEST_F(TweenTest, KillByTargetAndFreeValues) {
    Image* bar = MakeImage();
    Tweens::FillAmount(bar, 0.0f, 5.0f);
    Tweens::Fade(bar, 0.0f, 5.0f);
    // Kill by target returns how many tweens it ended, here the fill and the fade on the same
    // image.
    EXPECT_EQ(Tweens::Kill(bar), 2);
    // Starts outside the range from 10 to 20, so a setter that is never called can't pass for a
    // result. The last call must deliver exactly 20.
    float seen = -1.0f;
    Tweens::Float(10.0f, 20.0f, 1.0f, [&](float v) { seen = v; })->SetEase(Ease::Linear);
    world.RunFor(1.1f);
    EXPECT_EQ(seen, 20.0f);
}

TEST_F(TweenTest, ANullTargetIsReportedAndInert) {
    auto tween = Tweens::FillAmount(nullptr, 1.0f, 1.0f);
    // A null target still gives a handle, so callers can chain without checking it. The tween is
    // inactive, and the chained calls below add no errors to the one already logged.
    ASSERT_TRUE(tween);
    EXPECT_FALSE(tween->IsActive());
    tween->OnComplete([] {}).Restart();
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(TweenTest, TweenAnimationIsPlayedRewoundAndRestarted) {
    GameObject* item = GameObject::Create("ListItem");
    TweenAnimation* highlight;
    {
        // The fields are filled in while the scope is open, so autoPlay is already false when it
        // closes.
        BuildScope scope;
        highlight = item->AddComponent<TweenAnimation>();
        highlight->animationType = TweenAnimationType::Scale;
        highlight->endValueV3 = {1.2f, 1.2f, 1.2f};
        highlight->duration = 0.5f;
        highlight->ease = Ease::Linear;
        highlight->autoPlay = false;
    }
    int completions = 0;
    highlight->onComplete.AddListener([&] { ++completions; });
    world.RunFor(1.0f);
    EXPECT_EQ(item->transform()->localScale(), Vector3(1, 1, 1));
    highlight->Play();
    world.RunFor(0.3f);
    // Linear progress of 0.3 / 0.5 gives about 1 + 0.6 * 0.2 = 1.12, which leaves room for a late
    // first frame.
    EXPECT_GT(item->transform()->localScale().x, 1.05f);
    highlight->Rewind();
    EXPECT_EQ(item->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(highlight->isPlaying());
    highlight->Play();
    world.RunFor(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(item->transform()->localScale().x, 1.2f, 1e-5f);
    // Restart works on a completed animation too, and the listener stays registered, hence the
    // second completion.
    highlight->Restart();
    world.RunFor(0.6f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, TweenAnimationFillsItsImageAndReportsWhatIsMissing) {
    Image* bar = MakeImage("bar");
    bar->SetFillAmount(0.0f);
    auto* fill = bar->gameObject()->AddComponent<TweenAnimation>();
    fill->animationType = TweenAnimationType::FillAmount;
    fill->endValueFloat = 1.0f;
    fill->duration = 0.5f;
    // Nothing calls Play here: autoPlay starts the fill by itself.
    world.RunFor(0.6f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);

    auto* broken = GameObject::Create("plain")->AddComponent<TweenAnimation>();
    broken->animationType = TweenAnimationType::Fade;
    broken->Play();
    broken->Rewind();
    // With no Image to fade, Play makes no tween. Rewind must cope with that null, and the two
    // calls together log a single error.
    EXPECT_EQ(broken->tween(), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
