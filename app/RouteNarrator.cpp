/*
 * Polls the game once a frame and puts a change into words by comparing what it sees with what it
 * remembered from earlier frames. Update runs the three followers in a set order: FollowCoins
 * refreshes the coin count that FollowStops reports, and FollowLevel picks the bus and clears the
 * visit data before FollowStops uses them.
 */
#include "RouteNarrator.h"

#include <cstdio>
#include <string>

#include "Scripts/BusController.h"
#include "Scripts/UIScripts/UIManager.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"

namespace app {

namespace {

/// A stop trigger's name without its suffix: "MarketStreet_Trigger" -> "MarketStreet".
std::string StopName(const engine::GameObject& trigger) {
    const std::string& name = trigger.name;
    // Cuts at the last match and drops whatever follows it too: "Market_Trigger (1)" gives
    // "Market".
    const auto cut = name.rfind("_Trigger");
    return cut == std::string::npos ? name : name.substr(0, cut);
}

}  // namespace

void RouteNarrator::Say(const std::string& line) const {
    if (say) {
        say(line);
        return;
    }
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void RouteNarrator::Update() {
    FollowCoins();
    FollowLevel();
    if (BusController* bus = bus_.get()) FollowStops(*bus);
}

void RouteNarrator::FollowCoins() {
    const DataManager* profile = DataManager::instance.get();
    if (!profile) return;
    const int coins = profile->Coins();
    // The first reading is only stored, since there is nothing to compare it with. Later, 100 to
    // 80 reads "Coins: 80 (-20)" and 80 to 130 reads "Coins: 130 (+50)".
    if (coins_ >= 0 && coins != coins_) {
        const int change = coins - coins_;
        Say("Coins: " + std::to_string(coins) + " (" + (change > 0 ? "+" : "") +
            std::to_string(change) + ")");
    }
    coins_ = coins;
}

void RouteNarrator::FollowLevel() {
    GamePlayManager* level = GamePlayManager::instance.get();
    if (level != level_.get()) {
        // A new gameplay scene: its one drivable bus is the one switched on.
        level_ = level;
        bus_ = level ? engine::Object::FindObjectOfType<BusController>() : nullptr;
        // Starting from PreStart means a level that is already Playing when first seen is still
        // announced.
        state_ = GameState::PreStart;
        stop_ = nullptr;
        visiting_ = false;
        stopsServed_ = 0;
    }
    if (!level || level->levelState() == state_) return;
    state_ = level->levelState();
    const DataManager* profile = DataManager::instance.get();
    // SelectedLevel counts from zero, so 0 is told as "Level 1"; "Level 0" appears when there is
    // no profile.
    const std::string name = "Level " + std::to_string(profile ? profile->SelectedLevel() + 1 : 0);
    // Coming back to Playing during a visit or after a served stop stays silent.
    if (state_ == GameState::Playing && stopsServed_ == 0 && !visiting_)
        Say(name + " started");
    else if (state_ == GameState::Complete)
        Say(name + " complete after " + std::to_string(stopsServed_) + " stops");
    else if (state_ == GameState::Fail)
        Say(name + " failed after " + std::to_string(stopsServed_) + " stops");
}

void RouteNarrator::FollowStops(BusController& bus) {
    const size_t aboard = BusController::passengersInside.size();
    const int coins = coins_ < 0 ? 0 : coins_;
    // stop_ keeps its value after the visit, so a bus still standing at the same trigger does not
    // open a second one.
    if (engine::GameObject* stop = bus.currentStop.get(); stop && stop != stop_.get()) {
        stop_ = stop;
        stopName_ = StopName(*stop);
        visiting_ = true;
        aboardBefore_ = aboard;
        coinsBefore_ = coins;
        Say("Stop " + stopName_ + ": the bus pulls in with " + std::to_string(aboard) + " aboard");
        return;
    }
    const UIManager* hud = UIManager::instance.get();
    const engine::GameObject* controls = hud ? hud->BusControls.get() : nullptr;
    // The visit lasts until the cinematic is over and the driving controls are showing again; only
    // then are passengers and coins compared with the values saved on arrival.
    if (!visiting_ || bus.isCinematicActive || !controls || !controls->activeSelf()) return;
    visiting_ = false;
    ++stopsServed_;
    Say("Stop " + stopName_ + " served: " + std::to_string(aboard) + " aboard (was " +
        std::to_string(aboardBefore_) + "), coins " + std::to_string(coinsBefore_) + " -> " +
        std::to_string(coins));
}

}  // namespace app
