#pragma once
#include "engine/core/Vector3.h"

namespace engine {

/// Speed of sound in air the Doppler shift is reckoned with.
inline constexpr float kSpeedOfSound = 343.3f;  ///< m/s

/// The pitch factor a moving source and listener hear: (c - level·vl) / (c - level·vs), with
/// vl and vs their speeds along the line from the source to the listener. `level` 0 gives 1;
/// each speed counts at most half the speed of sound over `level`, so the factor stays within
/// 1/3 … 3 however fast a frame's jump (a teleport) makes an object seem to move.
float DopplerShift(Vector3 sourcePosition, Vector3 sourceVelocity, Vector3 listenerPosition,
                   Vector3 listenerVelocity, float level);

}  // namespace engine
