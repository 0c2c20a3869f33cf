#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MOTA_UIManager;

namespace scenes::ui {

/// The vehicle UI's customisation panel, hidden: a tab bar over paints, wheels, upgrades,
/// tuning, spoilers, sirens, decals and neons, a delete button and a close button. Its buttons act
/// on the scene's player vehicle.
engine::GameObject* BuildCustomizationPanel(engine::Transform* canvas);

/// A canvas of its own carrying the vehicle UI manager whose customisation panel the stations
/// open; the panel is built inside it.
MOTA_UIManager* BuildCustomizationCanvas();

/// A trigger volume, 8 m wide and 14 m long, that opens the panel when a customisable vehicle
/// drives in.
engine::GameObject* BuildCustomizationStation(engine::Transform* parent, float x, float z);

}  // namespace scenes::ui
