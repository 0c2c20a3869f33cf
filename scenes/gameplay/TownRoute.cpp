#include "gameplay/TownRoute.h"

#include "gameplay/PlayerBuses.h"
#include "gameplay/TownMap.h"

namespace scenes::town {

namespace {
constexpr float kKerbLaneX = 4.5f;    ///< m east of the centre line: the northbound traffic lane
constexpr int kSeats = 24;            ///< seated passengers a bus shows at most
constexpr float kEndPointZ = 950.0f;  ///< m: the last street of town before the highway
}  // namespace

const engine::Vector3 kDepot{kKerbLaneX, 0.6f, 0.0f};

GameplayRouteSpec TownRouteSpec() {
    GameplayRouteSpec spec;
    spec.buses = gameplay::PlayerBusCount();
    spec.seats = kSeats;
    //            name            tag        where (m)                     waiting
    spec.stops = {{"DepotSquare", "BusStop", {kKerbLaneX, 0.0f, 60.0f}, 3},
                  {"MarketStreet", "BusStop", {kKerbLaneX, 0.0f, 230.0f}, 4},
                  {"TownHall", "BusStop", {kKerbLaneX, 0.0f, 450.0f}, 2},
                  {"ParkGate", "BusStop", {kKerbLaneX, 0.0f, 650.0f}, 5},
                  {"Hospital", "BusStop", {kKerbLaneX, 0.0f, 870.0f}, 3}};
    spec.endPointZ = kEndPointZ;
    spec.endPointX = kKerbLaneX;
    spec.nextCityZ = kNextCityZ;
    spec.road = false;
    return spec;
}

}  // namespace scenes::town
