#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

class PassengerController;

namespace scenes {

/// The passengers' skins: parallel body and hair textures painted in code.
struct PassengerSkins {
    std::vector<std::shared_ptr<engine::Texture2D>> bodies;
    std::vector<std::shared_ptr<engine::Texture2D>> hairs;
};
PassengerSkins MakePassengerSkins();

/// A standing passenger, feet at its origin, facing +Z: the figure's mesh on a "Body" child
/// (body material, hair material) and an animator whose "idle1" breathes and "Walk" bobs and
/// sways. Built active under `parent`.
PassengerController* BuildPassenger(const std::string& name, engine::Transform* parent);

/// The seated model of one seat: the same figure folded onto a seat, hidden until a passenger
/// sits there. Built under `parent` (the bus).
engine::GameObject* BuildSeatedPassenger(const std::string& name, engine::Transform* parent);

}  // namespace scenes
