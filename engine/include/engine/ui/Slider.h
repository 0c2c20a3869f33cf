#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum, dragged along its rect. The value is always
/// clamped (and rounded with wholeNumbers). onValueChanged runs synchronously with the new
/// value whenever it changes, by pointer or by code (also when a new range or wholeNumbers
/// moves it), and never when it stays the same.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    /// Stretched from the start to the value; a Filled image there gets the fill amount.
    Ref<RectTransform> fillRect;
    /// Placed at the value; its parent is the track a pointer is measured against.
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine
