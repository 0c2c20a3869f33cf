/*
 * Builds the pause panel: a dimming backdrop, a framed title and three buttons that call the flow
 * manager directly.
 */
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"
#include "levels/LevelUi.h"

namespace scenes::levels {

namespace {
constexpr int kSortingOrder = 30;

// Offsets count from the frame's centre. Steps of 90 px between 70 px buttons leave 20 px gaps,
// and Home ends at -140 - 35 = -175, inside the frame's lower edge at -220.
const std::vector<ButtonSpec> kPauseButtons = {
    {"Resume", {0, 40}, {320, 70}, &GamePlayManager::GameResume},
    {"Restart", {0, -50}, {320, 70}, &GamePlayManager::RestartClick},
    {"Home", {0, -140}, {320, 70}, &GamePlayManager::HomeClick},
};
}  // namespace

engine::Canvas* BuildLevelPausePanel(engine::Transform* parent, GamePlayManager* flow) {
    engine::Canvas* canvas = MakePanelCanvas("LevelPausePanel", parent, kSortingOrder);
    MakeBox("Backdrop", canvas->transform(), {}, {1280, 720}, palette::kBackdrop);
    engine::RectTransform* frame =
        MakeBox("Frame", canvas->transform(), {}, {480, 440}, palette::kFrame);
    MakeLabel("Title", frame, {0, 160}, {440, 70}, "Paused", 44);
    MakeButtons(frame, kPauseButtons, flow);
    return canvas;
}

}  // namespace scenes::levels
