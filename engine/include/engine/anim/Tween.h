#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Image;
class Graphic;
class CanvasGroup;
class Transform;

enum class LoopType { Restart, Yoyo };

/// What a tween drives: it reads its start when the tween first runs and writes the value for
/// an eased progress (which the Back curves take a little past 0..1).
class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    /// relative: the end is an offset from the start. from: the end value becomes the start
    /// and the current value the end.
    virtual void Capture(bool relative, bool from) = 0;
    virtual void Apply(float progress) = 0;
};

/// A value animated over time. It plays on creation and runs in the Animate phase from the
/// next frame on, in game time (frozen while the time scale is 0) unless it ignores the time
/// scale. It completes once per run: OnComplete handlers fire exactly once, then a tween with
/// auto-kill (the default) is killed. A tween whose target is destroyed is killed silently.
class Tween {
  public:
    /// `target` is the object whose life ends the tween (may be null for a free value).
    Tween(const Object* target, float duration, std::unique_ptr<TweenTrack> track);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// -1 loops forever (such a tween never completes).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetIgnoreTimeScale(bool ignore);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRelative(bool relative = true);
    /// Runs from the given end value to the current one; takes the start at once.
    Tween& From();
    Tween& OnComplete(std::function<void()> handler);
    /// Skipped once `owner` is destroyed.
    Tween& OnComplete(const Object* owner, std::function<void()> handler);
    Tween& OnUpdate(std::function<void()> handler);
    Tween& OnKill(std::function<void()> handler);

    /// Resumes; a completed or killed tween stays as it is.
    void Play();
    void Pause();
    /// Back to the start value, paused, delay restored.
    void Rewind();
    /// Rewind and play; it runs again from the next frame on and can complete again.
    void Restart();
    /// Jumps to the end and completes.
    void Complete();
    /// Ends the tween for good; with `complete` it jumps to the end and completes first.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return completed_; }
    float duration() const { return duration_; }
    /// s played, loops included, delay excluded.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    const void* target() const { return target_; }

    /// Called by the animation system once per frame.
    void Advance(float scaledDelta, float unscaledDelta);

  private:
    struct Handler {
        std::shared_ptr<detail::LifeToken> life;  ///< null: no owner
        std::function<void()> call;
    };
    bool TargetGone() const { return targetLife_ && !targetLife_->alive; }
    void EnsureCaptured();
    void ApplyAt(double elapsed);
    void Finish();
    static void Run(const std::vector<Handler>& handlers);

    const void* target_;
    std::shared_ptr<detail::LifeToken> targetLife_;
    float duration_;
    std::unique_ptr<TweenTrack> track_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    bool captured_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    double elapsed_ = 0.0;  ///< s; double so the end is reached on the frame it is due
    int startFrame_;        ///< made or restarted in this frame: it runs from the next one
    std::vector<Handler> onComplete_, onUpdate_, onKill_;
};

/// Makes tweens and hands them to the current world's animation system. A null target is an
/// error line and gives an inert, killed tween.
class Tweens {
  public:
    /// An image's fill amount to `endValue`.
    static std::shared_ptr<Tween> FillAmount(Image* image, float endValue, float duration);
    /// A graphic's colour alpha to `endAlpha`.
    static std::shared_ptr<Tween> Fade(Graphic* graphic, float endAlpha, float duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup* group, float endAlpha, float duration);
    static std::shared_ptr<Tween> ColorTo(Graphic* graphic, Color endValue, float duration);
    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 endValue, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform* transform, Vector3 endValue, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 endValue, float duration);
    /// Local Euler angles, the short way round.
    static std::shared_ptr<Tween> LocalRotate(Transform* transform, Vector3 endEuler,
                                              float duration);
    /// Any value of `target` through a getter and a setter.
    static std::shared_ptr<Tween> To(const Object* target, std::function<float()> getter,
                                     std::function<void(float)> setter, float endValue,
                                     float duration);
    static std::shared_ptr<Tween> To(const Object* target, std::function<Vector3()> getter,
                                     std::function<void(Vector3)> setter, Vector3 endValue,
                                     float duration);
    static std::shared_ptr<Tween> To(const Object* target, std::function<Color()> getter,
                                     std::function<void(Color)> setter, Color endValue,
                                     float duration);
    /// A free value from `from` to `to`, handed to `onValue` every frame.
    static std::shared_ptr<Tween> Float(float from, float to, float duration,
                                        std::function<void(float)> onValue);
    /// Kills every tween of the target; returns how many.
    static int Kill(const Object* target, bool complete = false);

  private:
    static std::shared_ptr<Tween> Start(const Object* target, float duration,
                                        std::unique_ptr<TweenTrack> track, bool needsTarget);
};

}  // namespace engine
