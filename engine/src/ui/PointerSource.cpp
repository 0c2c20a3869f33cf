/*
 * Keeps a list of scripted pointers and turns it into one sample per pointer on each Collect.
 * Presses and releases are edges between two Collect calls, so a pointer set down and then up
 * between them reports neither.
 */
#include "engine/ui/PointerSource.h"

#include <algorithm>

namespace engine {

void ScriptedPointerSource::Set(int pointerId, Vector2 position, bool down) {
    for (Pointer& p : pointers_) {
        if (p.id == pointerId) {
            p.position = position;
            p.down = down;
            // Setting an id again before the next Collect cancels its pending removal.
            p.removed = false;
            return;
        }
    }
    pointers_.push_back({pointerId, position, down, false, false});
}

void ScriptedPointerSource::Remove(int pointerId) {
    for (Pointer& p : pointers_) {
        if (p.id == pointerId) {
            p.down = false;
            p.removed = true;
        }
    }
}

void ScriptedPointerSource::Collect(std::vector<PointerSample>& out) {
    for (Pointer& p : pointers_) {
        PointerSample s;
        s.pointerId = p.id;
        s.position = p.position;
        s.down = p.down;
        s.pressed = p.down && !p.wasDown;
        s.released = !p.down && p.wasDown;
        s.leavesOnRelease = p.id >= 0;
        p.wasDown = p.down;
        // A removed pointer is reported once more, with its release, then it is gone.
        if (!p.removed || s.released) out.push_back(s);
    }
    // Erasing waits until the loop is done, because the release is worked out from the removed
    // entry.
    std::erase_if(pointers_, [](const Pointer& p) { return p.removed; });
}

}  // namespace engine
