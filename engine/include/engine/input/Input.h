#pragma once
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// The classic input of the current world: key and button states, named axes, the pointer,
/// touches and the accelerometer, as the world's input system read them at the start of this
/// frame. Down and up edges last exactly one frame. Without a world, or before the world has an
/// input system, everything reads idle.
class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();      ///< a key or mouse button is held
    static bool anyKeyDown();  ///< a key or mouse button went down this frame

    /// Smoothed value of a named axis (see InputAxes), -1..1 for buttons. An unknown name reads
    /// 0 and logs an error line once.
    static float GetAxis(std::string_view axisName);
    /// The same without smoothing: -1, 0 or 1 for buttons.
    static float GetAxisRaw(std::string_view axisName);
    /// The same reads through a kept handle, for readers that poll an axis every frame.
    static float GetAxis(const InputAxisHandle& axis);
    static float GetAxisRaw(const InputAxisHandle& axis);
    /// A positive button of the named axis is held / went down / went up this frame.
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    static Vector3 mousePosition();  ///< px, origin bottom-left; z is 0
    /// 0 left, 1 right, 2 middle; other indices read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();  ///< wheel notches this frame, y up positive

    static bool touchSupported();
    static int touchCount();
    /// The touch at `index` of this frame's list; out of range gives a default touch and an
    /// error line.
    static Touch GetTouch(int index);

    /// In g, device axes; zero without an accelerometer or while it is disabled.
    static Vector3 acceleration();
    static bool accelerometerPresent();
    static bool accelerometerEnabled();
    static void SetAccelerometerEnabled(bool enabled);
};

}  // namespace engine
