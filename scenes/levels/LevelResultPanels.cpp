/*
 * Builds the two result panels, complete and fail, on a common backdrop and titled frame. Their
 * buttons and reward lines come from tables that name members of the flow manager, so a new line
 * or button is a new table entry. The reward texts are created here and handed to the flow, which
 * fills them in later.
 */
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"
#include "levels/LevelUi.h"

namespace scenes::levels {

namespace {
// Shared by both panels, and equal to the pause panel's order.
constexpr int kSortingOrder = 30;

// Restart and Home share the bottom row: centred at -170 and 170 and 150 px wide, they leave 190
// px between them. The row ends at -240 - 30 = -270, inside the 600 px frame's edge at -300.
const std::vector<ButtonSpec> kCompleteButtons = {
    {"Double Reward", {0, -60}, {320, 70}, &GamePlayManager::ShowAdForDoubleReward},
    {"Next Level", {0, -150}, {320, 70}, &GamePlayManager::NextLevel},
    {"Restart", {-170, -240}, {150, 60}, &GamePlayManager::RestartClick},
    {"Home", {170, -240}, {150, 60}, &GamePlayManager::HomeClick},
};

const std::vector<ButtonSpec> kFailButtons = {
    {"Skip Level", {0, 40}, {320, 70}, &GamePlayManager::ShowVideoAdForSkip},
    {"Restart", {0, -50}, {320, 70}, &GamePlayManager::RestartClick},
    {"Home", {0, -140}, {320, 70}, &GamePlayManager::HomeClick},
};

/// A reward line: its caption on the left and the text the level flow writes on the right.
struct RewardLine {
    const char* caption;
    float y;  ///< px from the frame's centre
    // A pointer to member, so the table can name the field before any flow manager exists.
    engine::Ref<engine::TextBase> GamePlayManager::*text;
};

const std::vector<RewardLine> kRewardLines = {
    {"Level reward", 170, &GamePlayManager::lvlWinReward},
    {"Bonus", 120, &GamePlayManager::timeReward},
    {"Total", 60, &GamePlayManager::totalRewardText},
};

/// The backdrop and a frame of `height` px with the title along its top.
engine::Transform* MakeFrame(engine::Canvas* canvas, const char* title, float height) {
    MakeBox("Backdrop", canvas->transform(), {}, {1280, 720}, palette::kBackdrop);
    engine::RectTransform* frame =
        MakeBox("Frame", canvas->transform(), {}, {560, height}, palette::kFrame);
    // The title's centre stays 50 px below the frame's top: y is 250 for a height of 600 and 170
    // for 440.
    MakeLabel("Title", frame, {0, height / 2 - 50}, {520, 70}, title, 44);
    return frame;
}
}  // namespace

engine::Canvas* BuildLevelCompletePanel(engine::Transform* parent, GamePlayManager* flow) {
    engine::Canvas* canvas = MakePanelCanvas("LevelCompletePanel", parent, kSortingOrder);
    engine::Transform* frame = MakeFrame(canvas, "Level Complete", 600);
    for (const RewardLine& line : kRewardLines) {
        // The caption spans x from -240 to 20 and the value from 60 to 240, so the two never
        // overlap within the 560 px frame.
        MakeLabel(std::string(line.caption) + "Caption", frame, {-110, line.y}, {260, 44},
                  line.caption, 28, engine::TextAnchor::MiddleLeft);
        engine::Text* value = MakeLabel(std::string(line.caption) + "Text", frame, {150, line.y},
                                        {180, 44}, "0", 30, engine::TextAnchor::MiddleRight);
        // Without a flow the line still appears and keeps its "0".
        if (flow) flow->*line.text = value;
    }
    MakeButtons(frame, kCompleteButtons, flow);
    return canvas;
}

engine::Canvas* BuildLevelFailPanel(engine::Transform* parent, GamePlayManager* flow) {
    engine::Canvas* canvas = MakePanelCanvas("LevelFailPanel", parent, kSortingOrder);
    engine::Transform* frame = MakeFrame(canvas, "Level Failed", 440);
    MakeButtons(frame, kFailButtons, flow);
    return canvas;
}

}  // namespace scenes::levels
