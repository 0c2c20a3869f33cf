#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "Scripts/ScenesInGame.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BusController;
class GamePlayManager;
namespace engine {
class GameObject;
}

namespace app {

/// Tells what happens on the route while a demo plays, one short line each: coins earned or
/// spent, every stop served with the passengers aboard, and how the level ends. Lives across
/// scenes; it only reads the game's state. The lines go to standard output rather than the
/// engine log, which a live build may switch off for the whole run.
class RouteNarrator : public engine::Behaviour {
  public:
    /// Where the lines go; standard output when empty.
    std::function<void(const std::string&)> say;

    void Update() override;

  private:
    void Say(const std::string& line) const;
    void FollowCoins();
    void FollowLevel();
    void FollowStops(BusController& bus);

    int coins_ = -1;  ///< -1 until a profile is seen
    engine::Ref<GamePlayManager> level_;
    engine::Ref<BusController> bus_;
    GameState state_ = GameState::PreStart;
    engine::Ref<engine::GameObject> stop_;  ///< the stop trigger last entered
    std::string stopName_;
    bool visiting_ = false;
    int stopsServed_ = 0;
    size_t aboardBefore_ = 0;
    int coinsBefore_ = 0;
};

}  // namespace app
