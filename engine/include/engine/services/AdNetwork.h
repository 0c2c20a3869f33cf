#pragma once
#include <functional>

#include "engine/services/AdTypes.h"

namespace engine {

/// The primary ad network with mediation. Main thread only.
class AdNetwork {
  public:
    /// Starts the network; `completion` gets every adapter's state. Ads load without it too.
    static void Initialize(std::function<void(const InitializationStatus&)> completion);
    static bool isInitialized();

    /// Events of this simulation always arrive on the main thread at a frame's dispatch
    /// point; the switch is kept so a game states what it relies on.
    static void SetRaiseAdEventsOnMainThread(bool value);
    static bool raiseAdEventsOnMainThread();
};

}  // namespace engine
