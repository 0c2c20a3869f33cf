#pragma once

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

class CountDownTimer;
class GamePlayManager;

namespace scenes::levels {

/// Each builder makes one panel of the level flow under `parent`, wires its texts into `flow`
/// and its buttons to `flow`'s steps, and returns its canvas, shown.

/// The heads-up panel: objective, checkpoint counter, countdown, the reset and give-up
/// buttons and, with `pauseButton`, the level flow's pause (a scene whose HUD has a pause of
/// its own leaves it out, so the player meets one). The level start switches the countdown on
/// or off.
engine::Canvas* BuildLevelHudPanel(engine::Transform* parent, GamePlayManager* flow,
                                   bool pauseButton = true);
/// The complete panel with the reward lines, and the fail panel.
engine::Canvas* BuildLevelCompletePanel(engine::Transform* parent, GamePlayManager* flow);
engine::Canvas* BuildLevelFailPanel(engine::Transform* parent, GamePlayManager* flow);
engine::Canvas* BuildLevelPausePanel(engine::Transform* parent, GamePlayManager* flow);
/// The congratulation and the motivation shown for the 3 s before a result panel.
engine::Canvas* BuildCongratulationPanel(engine::Transform* parent);
engine::Canvas* BuildMotivationPanel(engine::Transform* parent);
engine::Canvas* BuildLevelLoadingPanel(engine::Transform* parent);

/// Every panel above, hidden, in the slots the level flow expects; returns the countdown.
CountDownTimer* BuildLevelFlowPanels(engine::Transform* parent, GamePlayManager* flow,
                                     bool pauseButton = true);

}  // namespace scenes::levels
