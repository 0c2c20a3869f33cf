#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class MOTA_CarController;

namespace scenes::demo {

/// A grass field of `size` m square with its top at y = 0, and the sun.
void BuildField(float size);
/// The vehicle component's scene manager, and its input manager unless one lives on from an
/// earlier scene.
void AddVehicleManagers();
/// The city bus facing `yaw` degrees, its front at `position`'s side of the origin as built.
MOTA_CarController* PlaceBus(const engine::Vector3& position, float yaw);
/// Makes `bus` the controllable player vehicle, engine running, once the scene has loaded:
/// the bus wakes before the scene manager listens for it.
void DriveOnLoad(MOTA_CarController* bus);
/// The player camera (without occlusion) and the vehicle canvas with its dashboard.
VehicleCanvas AddPlayerView();
/// A fixed camera at `position` looking at `target`.
void AddWatchingCamera(const engine::Vector3& position, const engine::Vector3& target);

/// A small panel of the demo's own buttons at the screen's top left, below the menu's back
/// button.
class DemoPanel {
  public:
    explicit DemoPanel(const std::string& title);
    engine::Button* AddButton(const std::string& label);
    /// A coloured line of text in the next row, hidden until something shows it.
    engine::GameObject* AddMark(const std::string& text, const engine::Color& color);
    engine::Transform* root() const { return root_; }

  private:
    /// The next row's place, the panel grown to hold it.
    ui::Place NextRow();

    engine::Transform* root_ = nullptr;
    int rows_ = 0;
};

}  // namespace scenes::demo
