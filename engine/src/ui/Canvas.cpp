/*
 * Registers a canvas with the UI system while it is enabled and fits root overlay canvases to the
 * screen. Enabling, a new render mode and a new scale factor all lead to MatchScreen, which
 * prefers the scale of an enabled CanvasScaler and then writes the rect. The screen size and scale
 * last applied are remembered, so a call that changes neither returns early.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Canvas* CanvasAbove(const Component* c) {
    for (Transform* t = c->transform()->parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    if (World* world = World::Current()) ui_ = &world->System<UiSystem>();
}

void Canvas::OnEnable() {
    if (!ui_) return;
    ui_->AddCanvas(this);
    MatchScreen(ui_->screenSize());
}

void Canvas::OnDisable() {
    if (ui_) ui_->RemoveCanvas(this);
}

RectTransform* Canvas::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = CanvasAbove(root)) root = above;
    return const_cast<Canvas*>(root);
}

// Climbs to the nearest canvas that overrides sorting, starting with this one, or ends at the root
// canvas.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* above = CanvasAbove(c);
        if (!above) break;
        c = above;
    }
    return c;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // Scales set here are at least 1e-4, so -1 never matches and the next fit rewrites the rect.
    matchedScale_ = -1.0f;
    if (ui_ && isActiveAndEnabled()) MatchScreen(ui_->screenSize());
}

void Canvas::SetScaleFactor(float factor) {
    // NaN fails the comparison too and becomes 1e-4, which keeps the division in MatchScreen
    // finite.
    scaleFactor_ = factor > 1e-4f ? factor : 1e-4f;
    matchedScale_ = -1.0f;
    if (ui_ && isActiveAndEnabled()) MatchScreen(ui_->screenSize());
}

void Canvas::MatchScreen(Vector2 screenSize) {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        const float scale = scaler->ScaleFor(screenSize);
        scaleFactor_ = scale > 1e-4f ? scale : 1e-4f;
    }
    if (screenSize == matchedScreen_ && scaleFactor_ == matchedScale_) return;
    matchedScreen_ = screenSize;
    matchedScale_ = scaleFactor_;
    RectTransform* rt = rectTransform();
    rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rt->SetRotation(Quaternion::identity());
    rt->SetPivot({0.5f, 0.5f});
    // A 1920 pixel width at scale 2 gives 960 units, which the local scale brings back to 1920.
    rt->SetSizeDelta(screenSize / scaleFactor_);
    rt->SetPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float blend = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at
    // blend 0.5 give 1, not 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * blend);
}

}  // namespace engine
