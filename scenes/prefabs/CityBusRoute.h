#pragma once

namespace engine {
class GameObject;
}

class BusController;

namespace scenes {

/// What the bus route needs on a city bus: the front door with its "Open" and "Close"
/// animations, the door and exit points, `seats` seated passenger models, the stop camera by
/// the door and the BusController that ties them together. The scene's one player camera
/// follows whichever bus drives.
BusController* AddBusRouteParts(engine::GameObject* bus, int seats);

/// The city bus with its route parts, registered as the prefab "CityBusRoute".
engine::GameObject* BuildCityBusRoute();
void RegisterCityBusRoutePrefab();

}  // namespace scenes
