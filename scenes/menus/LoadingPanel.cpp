/*
 * Builds the loading panel, whose bar is a timed animation and not a measure of real progress. The
 * bar starts empty over a duller track of the same size, and a tween fills it.
 */
#include "engine/anim/TweenAnimation.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

engine::Canvas* BuildLoadingPanel() {
    engine::Canvas* canvas = RootCanvas("LoadingPanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Loading", root, {0, 40}, {600, 90}, "Loading...", 52);
    Panel("Track", root, {0, -60}, {620, 30}, palette::kQuiet);
    engine::Image* bar = Panel("Bar", root, {0, -60}, {620, 30}, palette::kButton);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);
    // The navigator loads the gameplay scene 2 s after this panel opens.
    auto* fill = bar->gameObject()->AddComponent<engine::TweenAnimation>();
    fill->animationType = engine::TweenAnimationType::FillAmount;
    fill->endValueFloat = 1.0f;
    // Has to match the navigator's delay: with a longer tween the scene would change while the bar
    // is part full.
    fill->duration = 2.0f;
    return canvas;
}

}  // namespace scenes::menu
