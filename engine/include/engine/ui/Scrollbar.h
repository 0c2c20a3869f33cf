#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A normalized position 0..1 with a handle whose length shows the visible share. The value
/// is always clamped (and snapped to the steps when numberOfSteps > 1); onValueChanged runs
/// synchronously whenever it changes, by pointer or by code.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    /// Its parent is the track.
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// Handle length as a share of the track, 0..1.
    float size() const { return size_; }
    void SetSize(float size);
    /// 0 or 1: continuous; otherwise the value snaps to that many evenly spaced stops.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    /// Where on the handle the pointer took it, along the track (px).
    float grabOffset_ = 0.0f;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine
