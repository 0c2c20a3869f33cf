#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiKinds.h"

namespace engine {

class RectTransform;
class UiSystem;

enum class RenderMode {
    ScreenSpaceOverlay,  ///< fills the screen, drawn over every camera, hit by pointers
    WorldSpace,          ///< placed in the scene like any object; drawn, not hit tested
};

/// The root of a UI tree. A disabled canvas neither shows nor receives pointers (a panel is
/// shown by activating its object and enabling its canvas). A canvas below another one is
/// part of it unless it overrides the sorting.
class Canvas : public Behaviour {
  public:
    static constexpr std::uint32_t componentKinds = kUiCanvas;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// Higher draws on top and is hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    /// Canvas pixels to screen pixels; a CanvasScaler on the object computes it.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    /// This canvas, or the one above whose sorting it shares.
    const Canvas* sortingCanvas() const;
    RectTransform* rectTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A screen-space root canvas sizes itself to the screen divided by its scale factor
    /// and sits with its centre at the screen's centre.
    void MatchScreen(Vector2 screenSize);

  private:
    UiSystem* ui_ = nullptr;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Vector2 matchedScreen_{-1.0f, -1.0f};
    float matchedScale_ = -1.0f;
};

/// Scales a screen-space canvas so a layout authored for one resolution fills others.
class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                     ///< ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};  ///< px, ScaleWithScreenSize
    /// 0 follows the width, 1 the height, between blends them on a log scale.
    float matchWidthOrHeight = 0.0f;

    float ScaleFor(Vector2 screenSize) const;
};

}  // namespace engine
