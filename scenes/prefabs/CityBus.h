#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// The city bus: about 12 t on a steered front axle and a driven rear axle, an engine,
/// clutch, four-speed automatic gearbox and limited-slip differential that give a top speed
/// near 90 km/h. Built active; wakes when the surrounding build scope closes.
engine::GameObject* BuildCityBus();

/// Registers the bus as the prefab "CityBus".
void RegisterCityBusPrefab();

}  // namespace scenes
