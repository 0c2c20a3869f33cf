#pragma once

#include "gameplay/GameplayFixture.h"

namespace scenes::town {

/// The bus routes of the town: five stops up the avenue's kerb lane to the end point at the
/// edge of town (the bus-stop mode), and the next city up the highway (city to city).
GameplayRouteSpec TownRouteSpec();

/// Where every level starts the bus: the depot, in the kerb lane, facing north.
extern const engine::Vector3 kDepot;  ///< m

}  // namespace scenes::town
