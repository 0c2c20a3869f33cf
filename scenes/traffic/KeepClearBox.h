#pragma once

class FLW_KeepClear;
class FLW_TrafficLight;

namespace scenes {

/// Gives `light` a second stop box on its line, held shut while the `exitLength` m of lane that
/// begin `exitStart` m past the line (where the crossing ends) hold a standing vehicle.
FLW_KeepClear* AddKeepClear(FLW_TrafficLight* light, float exitStart, float exitLength);

}  // namespace scenes
