#pragma once

namespace engine {
class GameObject;
}

class MOTA_CarController;

namespace scenes::demo {

/// Gives `bus` its hitch and places a trailer with its kingpin on it, coupled when the trailer
/// starts.
engine::GameObject* CoupleTrailer(MOTA_CarController* bus);

}  // namespace scenes::demo
