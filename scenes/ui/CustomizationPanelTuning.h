#pragma once

namespace engine {
class Transform;
}

namespace scenes::ui {

/// The customisation panel's tuning page: front and rear sliders for camber, spring, damper,
/// travel and rest point, and red-green-blue pickers for the headlights and the wheel smoke.
void BuildTuningPage(engine::Transform* page);

}  // namespace scenes::ui
