#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"
#include "levels/LevelUi.h"

namespace scenes::levels {

namespace {
constexpr int kSortingOrder = 5;  // over the gameplay HUD (0), beneath its panels (8)

// Offsets from the screen's centre at 1280 x 720. The gameplay HUD keeps the top corners (coins,
// its own pause), the top centre (gauges, compass) and the bottom corners (steering, pedals);
// the level's buttons sit beside them, never over them. A level is won at the route's end or on
// the win panel, never by a button here.
const std::vector<ButtonSpec> kHudButtons = {
    {"Reset", {484, 314}, {120, 60}, &GamePlayManager::ResetPosition},
    {"Give Up", {-540, -150}, {140, 60}, &GamePlayManager::LevelFail},
};
const ButtonSpec kPauseButton = {"Pause", {364, 314}, {100, 60}, &GamePlayManager::GamePause};

constexpr engine::Vector2 kObjectiveAt{0, 228};  ///< px, below the gauges and the compass
constexpr engine::Vector2 kObjectiveSize{640, 48};
constexpr engine::Vector2 kCounterAt{-514, 144};  ///< px, below the camera and options buttons
constexpr engine::Vector2 kCounterSize{220, 48};
constexpr engine::Vector2 kTimerAt{0, 172};  ///< px, below the objective
constexpr engine::Vector2 kTimerSize{160, 48};
}  // namespace

engine::Canvas* BuildLevelHudPanel(engine::Transform* parent, GamePlayManager* flow,
                                   bool pauseButton) {
    engine::Canvas* canvas = MakePanelCanvas("LevelHudPanel", parent, kSortingOrder);
    engine::Transform* root = canvas->transform();

    // The level start shows the objective's panel three levels above its text.
    engine::RectTransform* objectivePanel =
        MakeBox("ObjectivePanel", root, kObjectiveAt, kObjectiveSize, palette::kFrame);
    engine::RectTransform* frame = MakeRect("ObjectiveFrame", objectivePanel, {}, kObjectiveSize);
    engine::RectTransform* row = MakeRect("ObjectiveRow", frame, {}, kObjectiveSize);
    engine::Text* objective = MakeLabel("ObjectiveText", row, {}, kObjectiveSize, "", 24);
    objectivePanel->gameObject()->SetActive(false);

    // ... and the checkpoint counter's two levels above its text.
    engine::RectTransform* counter =
        MakeBox("CheckpointCounter", root, kCounterAt, kCounterSize, palette::kFrame);
    engine::RectTransform* counterRow = MakeRect("CheckpointRow", counter, {}, kCounterSize);
    engine::Text* checkpoints = MakeLabel("CheckpointText", counterRow, {}, kCounterSize, "", 26);
    counter->gameObject()->SetActive(false);

    engine::RectTransform* clock =
        MakeBox("CountDownTimer", root, kTimerAt, kTimerSize, palette::kFrame);
    auto* timer = clock->gameObject()->AddComponent<CountDownTimer>();
    timer->timeText = MakeLabel("TimeText", clock, {}, kTimerSize, "00:00", 30);

    MakeButtons(root, kHudButtons, flow);
    if (pauseButton) MakeButton(root, kPauseButton, flow);
    if (flow) {
        flow->objectiveText = objective;
        flow->playerCheckpointTextInGame = checkpoints;
    }
    return canvas;
}

}  // namespace scenes::levels
