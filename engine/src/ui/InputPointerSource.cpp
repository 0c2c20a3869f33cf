/*
 * Converts the current touches into pointer samples, or the mouse when there are none, so any
 * touch silences the mouse for that call.
 */
#include "engine/ui/InputPointerSource.h"

#include "engine/input/Input.h"

namespace engine {

void InputPointerSource::Collect(std::vector<PointerSample>& out) {
    const int touches = Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Touch touch = Input::GetTouch(i);
            PointerSample s;
            s.pointerId = touch.fingerId;
            s.position = touch.position;
            s.pressed = touch.phase == TouchPhase::Began;
            s.released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            s.down = !s.released;
            // A lifted finger hovers over nothing, so the event system ends its hover and forgets
            // it.
            s.leavesOnRelease = true;
            out.push_back(s);
        }
        return;
    }
    const Vector3 mouse = Input::mousePosition();
    PointerSample s;
    // A fixed id lets the mouse keep one tracked record across frames.
    s.pointerId = -1;
    s.position = {mouse.x, mouse.y};
    s.down = Input::GetMouseButton(0);
    s.pressed = Input::GetMouseButtonDown(0);
    s.released = Input::GetMouseButtonUp(0);
    out.push_back(s);
}

}  // namespace engine
