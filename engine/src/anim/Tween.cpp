/*
 * Moves values over time: a factory in Tweens wraps a getter and a setter in a track, and Start()
 * hands the resulting tween to the current world's AnimationSystem. With each Advance() a tween
 * first uses up its delay, then captures its end points once, maps its elapsed time to eased
 * progress and writes the blended value through the track. Reaching the last loop runs the
 * completion handlers and, with auto-kill on, kills the tween. A killed tween stays dead: playing,
 * rewinding, restarting and completing it do nothing.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr double kSlack = 1e-6;  ///< s; frame deltas summed in binary fall just short of the end

// Progress is not clamped, so an ease that overshoots carries the value past its end: from 0 to 10
// at 1.1 gives 11.
float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 Blend(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Color Blend(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
Quaternion Blend(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
// Rotations are combined by multiplication, not addition, and the order matters: the start stands
// on the left. Being a plain function, it is preferred over the template below for quaternions.
Quaternion Offset(Quaternion start, Quaternion by) {
    return start * by;
}
template <class T>
T Offset(T start, T by) {
    return start + by;
}

/// A value read and written through a getter and a setter.
template <class T>
class ValueTrack : public TweenTrack {
  public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    // Settles both end points. The relative step must come before the swap: with a current value
    // of 2 and an end of 5, relative runs 2 to 7, and relative plus from runs 7 to 2. Capturing
    // twice would add the offset or swap again, so Tween guards it with captured_.
    void Capture(bool relative, bool from) override {
        start_ = get_();
        if (relative) end_ = Offset(start_, end_);
        if (from) {
            std::swap(start_, end_);
            // The value jumps to its new start at once and holds it through any delay.
            set_(start_);
        }
    }
    void Apply(float progress) override { set_(Blend(start_, end_, progress)); }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
std::unique_ptr<TweenTrack> Track(std::function<T()> get, std::function<void(T)> set, T end) {
    return std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end);
}

}  // namespace

// --- Tween -------------------------------------------------------------------------------

Tween::Tween(const Object* target, float duration, std::unique_ptr<TweenTrack> track)
    : target_(target),
      targetLife_(target ? target->lifeToken() : nullptr),
      duration_(duration > 0.0f ? duration : 0.0f),
      track_(std::move(track)),
      startFrame_(Time::frameCount()) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
// delay_ is kept beside the running delayLeft_ so that Rewind() can restore the full wait.
// Negative and NaN delays become 0.
Tween& Tween::SetDelay(float seconds) {
    delay_ = delayLeft_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
// Any negative count means forever and is stored as -1, while 0 becomes one run. Elsewhere loops_
// > 0 is the test for a tween that ends.
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
// Read only when the end points are captured, so it must be set before From() or the first step.
Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}
// Captures now instead of at the first step that gets past the delay. Once end points are
// captured, a further call changes nothing.
Tween& Tween::From() {
    if (!captured_ && track_ && !TargetGone()) {
        track_->Capture(relative_, true);
        captured_ = true;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> handler) {
    onComplete_.push_back({nullptr, std::move(handler)});
    return *this;
}
// The handler is tied to the owner's life token and is skipped once the owner is no longer alive.
// With a null owner it is dropped, not run unconditionally.
Tween& Tween::OnComplete(const Object* owner, std::function<void()> handler) {
    if (!owner) return *this;
    onComplete_.push_back({owner->lifeToken(), std::move(handler)});
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> handler) {
    onUpdate_.push_back({nullptr, std::move(handler)});
    return *this;
}
Tween& Tween::OnKill(std::function<void()> handler) {
    onKill_.push_back({nullptr, std::move(handler)});
    return *this;
}

// A handler without a life token runs unconditionally. The size is read again on each pass, so
// handlers added by a handler run in the same round.
void Tween::Run(const std::vector<Handler>& handlers) {
    // By index over copies: a handler may add handlers or kill the tween.
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i].life && !handlers[i].life->alive) continue;
        // The copy keeps the callable valid if the list reallocates while it runs.
        auto call = handlers[i].call;
        if (call) call();
    }
}

// The start value is read as late as possible, so a delayed tween sets out from wherever its
// target stands when the delay ends.
void Tween::EnsureCaptured() {
    if (captured_ || !track_) return;
    track_->Capture(relative_, false);
    captured_ = true;
}

// Turns total elapsed time into a cycle and a position within it. With a duration of 2, an elapsed
// time of 3 is cycle 1 at t = 0.5. Unless the loop type is Restart, odd cycles run backward, so
// two such loops finish at the start value.
void Tween::ApplyAt(double elapsed) {
    if (!track_ || TargetGone()) return;
    // A zero duration cannot be divided by, so it shows the end value directly.
    double t = 1.0;
    bool forward = true;
    if (duration_ > 0.0f) {
        // The exact end belongs to the last cycle. For three loops of 2 s, an elapsed time of 6
        // would otherwise floor to cycle 3 at t = 0, and the value would snap back.
        const bool atEnd = loops_ > 0 && elapsed >= double(duration_) * loops_ - kSlack;
        const double cycle = atEnd ? loops_ - 1 : std::floor(elapsed / duration_);
        t = atEnd ? 1.0 : (elapsed - cycle * duration_) / duration_;
        forward = loopType_ == LoopType::Restart || std::fmod(cycle, 2.0) == 0.0;
    }
    // Time is mirrored before easing, so a backward cycle retraces the forward curve.
    track_->Apply(EaseValue(ease_, static_cast<float>(forward ? t : 1.0 - t)));
}

// The state is set before the handlers run, so a handler that calls Restart() clears completed_
// and thereby escapes the kill below.
void Tween::Finish() {
    completed_ = true;
    playing_ = false;
    Run(onComplete_);
    // A completion handler may have restarted or rewound it; then it lives on.
    if (autoKill_ && !killed_ && completed_) Kill();
}

// A completed tween does not start again from here; it needs Rewind() or Restart() first.
void Tween::Play() {
    if (killed_ || completed_) return;
    playing_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

// Puts the start value back only if one was captured, since before that the tween has written
// nothing. The captured end points are kept, so a second run covers the same path, after the full
// delay again.
void Tween::Rewind() {
    if (killed_) return;
    if (captured_) ApplyAt(0.0f);
    elapsed_ = 0.0;
    delayLeft_ = delay_;
    completed_ = false;
    playing_ = false;
}

void Tween::Restart() {
    if (killed_) return;
    Rewind();
    playing_ = true;
    // Makes Advance() skip the current frame, as it does for a new tween.
    startFrame_ = Time::frameCount();
}

// Jumps ahead without waiting for any remaining delay. Update handlers do not run here, only
// completion handlers. If the target is gone, the tween is killed instead and counts as not
// completed.
void Tween::Complete() {
    if (killed_ || completed_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    EnsureCaptured();
    elapsed_ = double(duration_) * (loops_ > 0 ? loops_ : 1);
    ApplyAt(elapsed_);
    Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        // Complete() kills an auto-kill tween itself; the kill handlers run once either way.
        const bool autoKill = autoKill_;
        autoKill_ = false;
        Complete();
        autoKill_ = autoKill;
    }
    // Set before the handlers run, so a kill handler that calls Kill() again returns at once.
    killed_ = true;
    playing_ = false;
    Run(onKill_);
}

// Moves the tween by one frame. A vanished target ends it here without running the kill handlers.
void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (killed_ || !playing_) return;
    if (TargetGone()) {
        killed_ = true;
        playing_ = false;
        return;
    }
    // This frame's delta covers time before the tween was started, so counting it would make the
    // tween begin partway in.
    if (Time::frameCount() == startFrame_) return;
    float dt = ignoreTimeScale_ ? unscaledDelta : scaledDelta;
    // Written as a negation so that NaN is refused along with zero and negative deltas.
    if (!(dt > 0.0f)) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // The part of the frame beyond the delay still counts: with 0.05 s left and a frame of
        // 0.08 s, the tween moves by 0.03 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    EnsureCaptured();
    elapsed_ += dt;
    const bool finite = loops_ > 0;
    const double total = double(duration_) * (finite ? loops_ : 1);
    if (finite && elapsed_ >= total - kSlack) {
        // Clamped to the total so that a long last frame still lands on the end value, which the
        // update handlers see before the completion handlers run.
        elapsed_ = total;
        ApplyAt(elapsed_);
        Run(onUpdate_);
        Finish();
        return;
    }
    if (!finite && duration_ <= 0.0f) return;  // forever over nothing: nothing to show
    ApplyAt(elapsed_);
    Run(onUpdate_);
}

// --- Tweens ------------------------------------------------------------------------------

std::shared_ptr<Tween> Tweens::Start(const Object* target, float duration,
                                     std::unique_ptr<TweenTrack> track, bool needsTarget) {
    // A tween is returned on every path, so callers can chain setters without a null check. On
    // failure it is already killed, and handlers attached to it afterwards do not run.
    auto tween = std::make_shared<Tween>(target, duration, std::move(track));
    if (needsTarget && !IsAlive(target)) {
        Debug::LogError("A tween was asked for without a live target; nothing is animated");
        tween->Kill();
        return tween;
    }
    World* world = World::Current();
    if (!world) {
        Debug::LogError("A tween was asked for outside a world; nothing is animated");
        tween->Kill();
        return tween;
    }
    world->System<AnimationSystem>().Add(tween);
    return tween;
}

// The lambdas here and in the factories below hold raw pointers. They rely on Tween testing
// TargetGone() before it captures or applies.
std::shared_ptr<Tween> Tweens::FillAmount(Image* image, float endValue, float duration) {
    return Start(image, duration,
                 Track<float>([image] { return image->fillAmount(); },
                              [image](float v) { image->SetFillAmount(v); }, endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::Fade(Graphic* graphic, float endAlpha, float duration) {
    return Start(graphic, duration,
                 Track<float>([graphic] { return graphic->color().a; },
                              [graphic](float a) {
                                  // The colour is read afresh at each write, so red, green and
                                  // blue changes made elsewhere during the fade survive.
                                  Color c = graphic->color();
                                  c.a = a;
                                  graphic->SetColor(c);
                              },
                              endAlpha),
                 true);
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Start(group, duration,
                 Track<float>([group] { return group->alpha(); },
                              [group](float a) { group->SetAlpha(a); }, endAlpha),
                 true);
}

// Writes all four channels, so running it together with Fade() on one graphic makes both fight
// over alpha.
std::shared_ptr<Tween> Tweens::ColorTo(Graphic* graphic, Color endValue, float duration) {
    return Start(graphic, duration,
                 Track<Color>([graphic] { return graphic->color(); },
                              [graphic](Color c) { graphic->SetColor(c); }, endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::Move(Transform* transform, Vector3 endValue, float duration) {
    return Start(transform, duration,
                 Track<Vector3>([transform] { return transform->position(); },
                                [transform](Vector3 p) { transform->SetPosition(p); }, endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* transform, Vector3 endValue, float duration) {
    return Start(
        transform, duration,
        Track<Vector3>([transform] { return transform->localPosition(); },
                       [transform](Vector3 p) { transform->SetLocalPosition(p); }, endValue),
        true);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* transform, Vector3 endValue, float duration) {
    return Start(transform, duration,
                 Track<Vector3>([transform] { return transform->localScale(); },
                                [transform](Vector3 s) { transform->SetLocalScale(s); }, endValue),
                 true);
}

// The angles become one quaternion up front, so the blend runs between orientations and not angle
// by angle. With SetRelative() that rotation is composed with the starting one.
std::shared_ptr<Tween> Tweens::LocalRotate(Transform* transform, Vector3 endEuler, float duration) {
    return Start(transform, duration,
                 Track<Quaternion>([transform] { return transform->localRotation(); },
                                   [transform](Quaternion q) { transform->SetLocalRotation(q); },
                                   Quaternion::Euler(endEuler)),
                 true);
}

// The target only supplies the lifetime: the getter and setter do the work, but without a live
// target Start() refuses the tween.
std::shared_ptr<Tween> Tweens::To(const Object* target, std::function<float()> getter,
                                  std::function<void(float)> setter, float endValue,
                                  float duration) {
    return Start(target, duration, Track<float>(std::move(getter), std::move(setter), endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::To(const Object* target, std::function<Vector3()> getter,
                                  std::function<void(Vector3)> setter, Vector3 endValue,
                                  float duration) {
    return Start(target, duration, Track<Vector3>(std::move(getter), std::move(setter), endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::To(const Object* target, std::function<Color()> getter,
                                  std::function<void(Color)> setter, Color endValue,
                                  float duration) {
    return Start(target, duration, Track<Color>(std::move(getter), std::move(setter), endValue),
                 true);
}

std::shared_ptr<Tween> Tweens::Float(float from, float to, float duration,
                                     std::function<void(float)> onValue) {
    // No object holds the value, so both lambdas share ownership of this float, which lasts as
    // long as the track. The getter finds `from` in it at capture.
    auto value = std::make_shared<float>(from);
    return Start(nullptr, duration,
                 Track<float>([value] { return *value; },
                              [value, onValue = std::move(onValue)](float v) {
                                  *value = v;
                                  if (onValue) onValue(v);
                              },
                              to),
                 false);
}

// A null target or an absent animation system gives 0 without an error.
int Tweens::Kill(const Object* target, bool complete) {
    AnimationSystem* system = AnimationSystem::Current();
    return system && target ? system->KillTweens(target, complete) : 0;
}

}  // namespace engine
