#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"
#include "levels/LevelUi.h"

namespace scenes::levels {

namespace {
constexpr int kSortingOrder = 10;

const std::vector<ButtonSpec> kHudButtons = {
    {"Pause", {580, 310}, {100, 60}, &GamePlayManager::GamePause},
    {"Reset", {460, 310}, {120, 60}, &GamePlayManager::ResetPosition},
    // Above the driving controls' steering buttons in the lower left corner.
    {"Finish", {-560, -40}, {140, 60}, &GamePlayManager::LevelComplete},
    {"Give Up", {-560, -120}, {140, 60}, &GamePlayManager::LevelFail},
};
}  // namespace

engine::Canvas* BuildLevelHudPanel(engine::Transform* parent, GamePlayManager* flow) {
    engine::Canvas* canvas = MakePanelCanvas("LevelHudPanel", parent, kSortingOrder);
    engine::Transform* root = canvas->transform();

    // The level start shows the objective's panel three levels above its text.
    engine::RectTransform* objectivePanel =
        MakeBox("ObjectivePanel", root, {0, 300}, {720, 64}, palette::kFrame);
    engine::RectTransform* frame = MakeRect("ObjectiveFrame", objectivePanel, {}, {720, 64});
    engine::RectTransform* row = MakeRect("ObjectiveRow", frame, {}, {700, 56});
    engine::Text* objective = MakeLabel("ObjectiveText", row, {}, {700, 56}, "", 26);
    objectivePanel->gameObject()->SetActive(false);

    // ... and the checkpoint counter's two levels above its text.
    engine::RectTransform* counter =
        MakeBox("CheckpointCounter", root, {-520, 300}, {220, 64}, palette::kFrame);
    engine::RectTransform* counterRow = MakeRect("CheckpointRow", counter, {}, {200, 56});
    engine::Text* checkpoints = MakeLabel("CheckpointText", counterRow, {}, {200, 56}, "", 28);
    counter->gameObject()->SetActive(false);

    engine::RectTransform* clock =
        MakeBox("CountDownTimer", root, {0, 230}, {160, 56}, palette::kFrame);
    auto* timer = clock->gameObject()->AddComponent<CountDownTimer>();
    timer->timeText = MakeLabel("TimeText", clock, {}, {160, 56}, "00:00", 32);

    MakeButtons(root, kHudButtons, flow);
    if (flow) {
        flow->objectiveText = objective;
        flow->playerCheckpointTextInGame = checkpoints;
    }
    return canvas;
}

}  // namespace scenes::levels
