#pragma once
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class TweenAnimationType { LocalMove, Move, LocalRotate, Scale, Fade, FillAmount, Color };

/// A tween authored on an object (a highlight pulse, a panel slide): it animates its own
/// transform, or the Image / graphic on its object, and is played, paused, rewound and
/// restarted by code or buttons. The tween is built once, on Start or on the first control
/// call, from the values below, and kept (never auto-killed) so it can be replayed.
class TweenAnimation : public Behaviour {
  public:
    TweenAnimationType animationType = TweenAnimationType::Scale;
    float duration = 1.0f;  ///< s
    float delay = 0.0f;     ///< s
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool isRelative = false;
    bool isFrom = false;
    bool ignoreTimeScale = false;
    /// The end value: endValueFloat for Fade and FillAmount, endValueColor for Color, the
    /// vector (Euler angles for LocalRotate) for the rest.
    float endValueFloat = 0.0f;
    Vector3 endValueV3;
    engine::Color endValueColor = engine::Color::white();

    Event<> onComplete;

    void Play();
    void Pause();
    void Rewind();
    void Restart();
    void Complete();
    bool isPlaying() const { return tween_ && tween_->IsPlaying(); }
    /// Null until built; null too when the object lacks what the type animates.
    const std::shared_ptr<Tween>& tween() const { return tween_; }

    void Start() override;
    void OnDestroy() override;

  private:
    /// False (with an error line, once) when the object lacks what the type animates.
    bool Build();

    std::shared_ptr<Tween> tween_;
    bool failed_ = false;
};

}  // namespace engine
