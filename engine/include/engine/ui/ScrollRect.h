#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// Moves its content behind a viewport by drags, by code or by linked scrollbars. Normalized
/// positions run from 0 (left / bottom edge of the content at the viewport's) to 1 (right /
/// top) and are clamped; the content never leaves a gap in the viewport. Along an axis where
/// the content fits in the viewport the position reads 0 and cannot change. onValueChanged
/// runs with the normalized position whenever the content moved: at once when moved here,
/// at the next LateUpdate when something else moved or resized it.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    /// The visible window; the scroll rect's own rect when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    struct Extents {
        Vector2 viewMin, viewSize, contentMin, contentSize;  ///< in the viewport's space
    };
    bool Measure(Extents& out) const;
    RectTransform* View() const;
    Vector2 PointerInView(Vector2 screenPosition) const;
    void SetAxis(int axis, float value);
    /// Moves the content by a viewport-space offset; the caller keeps it inside the clamps.
    void MoveContent(Vector2 viewOffset);
    void Changed();
    void UpdateScrollbars();
    void OnHorizontalScrollbar(float value);
    void OnVerticalScrollbar(float value);
    struct Layout {
        Vector2 contentPosition, contentSize, viewSize;
        bool operator==(const Layout&) const = default;
    };
    Layout Snapshot() const;

    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    bool dragging_ = false;
    bool updatingScrollbars_ = false;
    Vector2 dragStartPointer_;     ///< viewport space
    Vector2 dragStartContentMin_;  ///< viewport space
    Layout last_;
};

}  // namespace engine
