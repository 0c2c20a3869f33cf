#pragma once

namespace engine {
class GameObject;
}

namespace scenes::gameplay {

/// Turns a built route bus into player bus `index` of the garage (same order as the menus):
/// its name, paint, mass and engine. An index outside the garage is an error line and the bus
/// is left as built.
void OutfitPlayerBus(engine::GameObject* bus, int index);

/// The buses the garage sells, one player bus each.
int PlayerBusCount();

}  // namespace scenes::gameplay
