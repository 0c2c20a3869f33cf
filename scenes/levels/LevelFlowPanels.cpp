/*
 * Builds the seven panels of the level flow, hides them and stores them in the flow manager's
 * fields. The panels may be built without a flow; then nothing is stored, but the countdown is
 * still returned.
 */
#include "levels/LevelFlowPanels.h"

#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace scenes::levels {

CountDownTimer* BuildLevelFlowPanels(engine::Transform* parent, GamePlayManager* flow,
                                     bool pauseButton) {
    engine::Canvas* hud = BuildLevelHudPanel(parent, flow, pauseButton);
    engine::Canvas* complete = BuildLevelCompletePanel(parent, flow);
    engine::Canvas* fail = BuildLevelFailPanel(parent, flow);
    engine::Canvas* pause = BuildLevelPausePanel(parent, flow);
    engine::Canvas* loading = BuildLevelLoadingPanel(parent);
    engine::Canvas* congratulation = BuildCongratulationPanel(parent);
    engine::Canvas* motivation = BuildMotivationPanel(parent);
    // Authored hidden, as the level flow expects: it shows the heads-up panel when it starts.
    for (engine::Canvas* panel :
         {hud, complete, fail, pause, loading, congratulation, motivation}) {
        // Object and canvas are both switched off, so a panel is drawn only once both are on
        // again.
        panel->gameObject()->SetActive(false);
        panel->SetEnabled(false);
    }
    if (flow) {
        // The flow finds these panels by position, so keep the order.
        flow->gamePanels = {hud, complete, fail, pause, loading};
        flow->congratesPanel = congratulation;
        flow->motivatePanel = motivation;
    }
    // The heads-up object is inactive by now; `true` makes the search include inactive objects.
    return hud->GetComponentInChildren<CountDownTimer>(true);
}

}  // namespace scenes::levels
