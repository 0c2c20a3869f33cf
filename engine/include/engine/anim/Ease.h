#pragma once

namespace engine {

/// Easing curves over a tween's progress. OutQuad is the default: fast at first, settling at
/// the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Eased progress for t in 0..1: 0 at 0, 1 at 1; the Back curves overshoot on the way.
float EaseValue(Ease ease, float t);

}  // namespace engine
