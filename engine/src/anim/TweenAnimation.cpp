/*
 * Turns a component's settings into a single tween, built on first use and then reused by every
 * playback call. Auto-kill is off, so the tween outlives its completion and can be rewound or
 * restarted until the component is destroyed.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

// Repeated calls return the existing tween. A failure is remembered too, so the error is logged
// once and later calls return false quietly.
bool TweenAnimation::Build() {
    if (tween_) return true;
    if (failed_) return false;
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::LocalMove:
            tween_ = Tweens::LocalMove(t, endValueV3, duration);
            break;
        case TweenAnimationType::Move:
            tween_ = Tweens::Move(t, endValueV3, duration);
            break;
        case TweenAnimationType::LocalRotate:
            tween_ = Tweens::LocalRotate(t, endValueV3, duration);
            break;
        case TweenAnimationType::Scale:
            tween_ = Tweens::Scale(t, endValueV3, duration);
            break;
        case TweenAnimationType::Fade:
        case TweenAnimationType::Color:
            if (auto* graphic = GetComponent<Graphic>()) {
                tween_ = animationType == TweenAnimationType::Fade
                             ? Tweens::Fade(graphic, endValueFloat, duration)
                             : Tweens::ColorTo(graphic, endValueColor, duration);
            }
            break;
        case TweenAnimationType::FillAmount:
            if (auto* image = GetComponent<Image>())
                tween_ = Tweens::FillAmount(image, endValueFloat, duration);
            break;
    }
    // Tweens hands back an already killed tween when it refuses, so a null check alone would miss
    // that case. A missing graphic or image leaves the pointer null.
    if (!tween_ || !tween_->IsActive()) {
        Debug::LogError("TweenAnimation on " + ToString() + " has nothing of its type to animate");
        tween_.reset();
        failed_ = true;
        return false;
    }
    tween_->SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetRelative(isRelative)
        .SetAutoKill(false)
        .OnComplete(this, [this] { onComplete.Invoke(); });
    // Must follow SetRelative(), which the capture reads. The object jumps to the far end value as
    // soon as the tween is built, even when autoPlay is off.
    if (isFrom) tween_->From();
    // Building must not start any motion; that is left to Start() with autoPlay or to an explicit
    // call.
    tween_->Pause();
    return true;
}

void TweenAnimation::Start() {
    if (Build() && autoPlay && !tween_->IsComplete()) tween_->Play();
}

void TweenAnimation::Play() {
    if (Build()) tween_->Play();
}

void TweenAnimation::Pause() {
    // Does not build: without a tween there is nothing to pause.
    if (tween_) tween_->Pause();
}

void TweenAnimation::Rewind() {
    if (Build()) tween_->Rewind();
}

void TweenAnimation::Restart() {
    if (Build()) tween_->Restart();
}

void TweenAnimation::Complete() {
    if (Build()) tween_->Complete();
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
}

}  // namespace engine
