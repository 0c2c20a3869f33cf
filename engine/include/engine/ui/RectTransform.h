#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

/// A transform that also places a rectangle inside its parent's rectangle. The local
/// position stays the one truth: `anchoredPosition` is read from it (the pivot's offset from
/// the anchor reference point), so code that moves the transform directly keeps both in step.
/// Changing anchors, pivot or size keeps this rect's anchored position and those of every
/// rect below it. On a screen-space canvas world positions are screen pixels, origin at the
/// bottom-left corner, y up.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchorMax);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    /// The rect's size minus the part the anchors span of the parent's size.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 anchoredPosition);
    /// Lower-left corner relative to the lower-left anchor, and upper-right to upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offsetMin);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offsetMax);
    /// Sets the size along one axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in this transform's local space (the pivot is the origin).
    Rect rect() const;
    /// The parent's rect in the parent's local space; an empty rect at the origin when the
    /// parent is no RectTransform.
    Rect parentRect() const;
    /// Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// The world-space box around the corners, seen along z (screen pixels on an overlay).
    Rect worldRect() const;
    /// True when the point, given in world x/y, falls inside the rect (edges included).
    bool ContainsWorldPoint(Vector2 point) const;

    /// The object's RectTransform, put in place of its plain transform when it has none.
    static RectTransform* Ensure(GameObject* gameObject);

  private:
    Vector2 AnchorReference() const;
    void WriteAnchoredPosition(Vector2 anchoredPosition);
    template <class Change>
    void ChangeLayout(Change&& change);
    void HoldChildren();
    void RestoreChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};  ///< px
    Vector2 held_;                       ///< anchored position kept across a parent's layout change
};

}  // namespace engine
