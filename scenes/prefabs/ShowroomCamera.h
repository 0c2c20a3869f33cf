#pragma once

class CustomCamera;
class MOTA_UI_Drag;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// The menus' showroom camera rig (the rig, its pivot and the engine camera tagged as the main
/// one) following `bus`. Built inside the caller's build scope.
CustomCamera* BuildShowroomCamera(engine::GameObject* bus);

/// A drag area spanning `canvas` whose drags orbit `camera`: the main menu's kind.
MOTA_UI_Drag* BuildShowroomDragArea(engine::Transform* canvas, CustomCamera* camera);

}  // namespace scenes
