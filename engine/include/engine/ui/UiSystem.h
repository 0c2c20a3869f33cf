#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;
class Canvas;
class EventSystem;
class GameObject;
class Graphic;

/// One graphic as the screen shows it: the front-most comes last.
struct UiDrawItem {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;          ///< the canvas that sorts it
    float alpha = 1.0f;          ///< product of the canvas groups above it
    bool blocksRaycasts = true;  ///< no canvas group above it turns raycasts off
    bool visible = true;         ///< false for a mask's own graphic it hides
    bool clipped = false;        ///< a mask above it limits it to `clip`
    Rect clip;                   ///< world-space rect (screen pixels on an overlay)
};

/// The UI of one world: the screen size the overlay canvases fill, the canvases, and the
/// event systems. It runs in the frame's Input phase, after the input system: its
/// constructor creates the input system first, and systems run in creation order within a
/// phase, so the pointer state the event system reads is always this frame's.
class UiSystem : public WorldSystem {
  public:
    explicit UiSystem(World& world);

    /// Keeps overlay canvases matched to the screen, then lets the current event system
    /// route this frame's pointers.
    void Input() override;

    /// Pixels; the host sets it (1280 × 720, the headless screen, until then).
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size);

    /// Every enabled graphic of the enabled canvases, back to front: canvases by sorting
    /// order (ties by the order they were enabled), graphics in hierarchy order.
    void BuildDrawList(std::vector<UiDrawItem>& out) const;

    EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* eventSystem);

    // --- used by the UI components ---
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddEventSystem(EventSystem* eventSystem);
    void RemoveEventSystem(EventSystem* eventSystem);

  private:
    struct CanvasEntry {
        Ref<Canvas> canvas;
        long long sequence;
    };
    struct WalkState {
        float alpha;
        bool blocks;
        bool clipped;
        Rect clip;
    };
    void Collect(GameObject* object, Canvas* canvas, WalkState state,
                 std::vector<UiDrawItem>& out) const;

    Vector2 screenSize_{1280.0f, 720.0f};
    std::vector<CanvasEntry> canvases_;
    mutable std::vector<CanvasEntry> sorted_;
    long long nextSequence_ = 0;
    std::vector<Ref<EventSystem>> eventSystems_;
};

}  // namespace engine
