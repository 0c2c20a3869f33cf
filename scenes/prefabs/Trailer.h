#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

class MOTA_TrailerAttacher;

namespace scenes {

/// A single-axle box trailer of about 1.5 t: its own body on two wheels, a drawbar with the
/// kingpin hitch 2.75 m ahead of its origin, and two support legs it stands on while parked.
/// Its joint holds the kingpin fast and lets the trailer swing, pitch and roll behind the
/// vehicle that couples it. Built parked; wakes when the surrounding build scope closes.
engine::GameObject* BuildTrailer();

/// Registers the trailer as the prefab "Trailer".
void RegisterTrailerPrefab();

/// Gives `vehicle` a tow hitch at `localPosition` (m, in the vehicle's space), in its add-ons
/// holder (added when it has none), and draws its body interpolated as the trailer's is.
/// Driving the hitch onto a trailer's kingpin couples it.
MOTA_TrailerAttacher* AddTrailerHitch(engine::GameObject* vehicle,
                                      const engine::Vector3& localPosition);

/// Where the trailer's kingpin sits, in its own space.
inline constexpr engine::Vector3 kTrailerKingpin{0.0f, 0.6f, 2.75f};  ///< m

/// Where the city bus carries its hitch: low on its rear bumper.
inline constexpr engine::Vector3 kCityBusHitch{0.0f, 0.45f, -6.4f};  ///< m

}  // namespace scenes
