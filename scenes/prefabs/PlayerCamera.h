#pragma once

class MOTA_Camera;

namespace scenes {

/// The player camera rig: the rig, its "Pivot" and the engine camera tagged as the main one.
/// Built inside the caller's build scope; the scene manager points it at the player vehicle.
MOTA_Camera* BuildPlayerCamera();

}  // namespace scenes
