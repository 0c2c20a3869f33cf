#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// One pointer as a source reports it for this frame.
struct PointerSample {
    int pointerId = -1;     ///< -1 the mouse; fingers keep their id while down
    Vector2 position;       ///< screen px, origin bottom-left
    bool down = false;      ///< held at the end of this frame
    bool pressed = false;   ///< went down this frame
    bool released = false;  ///< went up this frame
    /// A finger leaves the screen when released; the mouse stays and keeps hovering.
    bool leavesOnRelease = false;
};

/// Where the event system takes its pointers from each frame.
class PointerSource {
  public:
    virtual ~PointerSource() = default;
    virtual void Collect(std::vector<PointerSample>& out) = 0;
};

/// Pointers set by code (tests, replays): each call states where a pointer is and whether
/// it is held; presses and releases follow from the change since the previous frame.
class ScriptedPointerSource : public PointerSource {
  public:
    void Set(int pointerId, Vector2 position, bool down);
    /// The pointer is gone from the next frame on (a finger lifted off the screen).
    void Remove(int pointerId);
    void Collect(std::vector<PointerSample>& out) override;

  private:
    struct Pointer {
        int id;
        Vector2 position;
        bool down;
        bool wasDown;
        bool removed;
    };
    std::vector<Pointer> pointers_;
};

}  // namespace engine
