/*
 * Builds the three full-screen messages, congratulation, motivation and loading, from one shared
 * routine. They differ only in name, text and sorting order, and take no flow manager because they
 * have no buttons.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"
#include "levels/LevelUi.h"

namespace scenes::levels {

namespace {
/// A full-screen message between the heads-up panel and what comes next.
struct MessageSpec {
    const char* name;
    const char* text;
    int sortingOrder;
};

// At 20 both result messages lie beneath the pause and result panels (30); loading, at 40, covers
// them all.
constexpr MessageSpec kCongratulation{"CongratulationPanel", "Congratulations!", 20};
constexpr MessageSpec kMotivation{"MotivationPanel", "So close! Try again.", 20};
constexpr MessageSpec kLoading{"LoadingPanel", "Loading...", 40};

engine::Canvas* BuildMessage(engine::Transform* parent, const MessageSpec& spec) {
    engine::Canvas* canvas = MakePanelCanvas(spec.name, parent, spec.sortingOrder);
    // The backdrop is made before the label so that the text is drawn over it.
    MakeBox("Backdrop", canvas->transform(), {}, {1280, 720}, palette::kBackdrop);
    MakeLabel("Message", canvas->transform(), {}, {1000, 120}, spec.text, 56);
    return canvas;
}
}  // namespace

engine::Canvas* BuildCongratulationPanel(engine::Transform* parent) {
    return BuildMessage(parent, kCongratulation);
}
engine::Canvas* BuildMotivationPanel(engine::Transform* parent) {
    return BuildMessage(parent, kMotivation);
}
engine::Canvas* BuildLevelLoadingPanel(engine::Transform* parent) {
    return BuildMessage(parent, kLoading);
}

}  // namespace scenes::levels
