#pragma once
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen as the classic input reports it for the current frame. A touch
/// that ended or was canceled is reported once more with that phase, then it is gone.
struct Touch {
    int fingerId = 0;
    Vector2 position;        ///< px, origin bottom-left
    Vector2 rawPosition;     ///< px where the finger first touched
    Vector2 deltaPosition;   ///< px moved since the previous frame
    float deltaTime = 0.0f;  ///< s covered by deltaPosition: the length of this frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
