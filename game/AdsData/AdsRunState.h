#pragma once
#include "AdsData/OwnedAction.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

/// The ads subsystem's statics. They hold for one run, and a world is one run, so they live in
/// the world: a fresh world (a new run, or the next test) starts with nothing pending and
/// analytics not yet ready.
class AdsRunState : public engine::WorldSystem {
  public:
    AdsRunState() = default;
    explicit AdsRunState(engine::World&) {}

    /// The current world's state; without a world, a detached one that no world reads.
    static AdsRunState& Current();

    bool isAnalyticsReady = false;
    OwnedAction notifyReward;        ///< AdsManager::notifyReward
    OwnedAction notifyInterstitial;  ///< AdsManager::notifyInterstitial
    OwnedAction loadingNotify;       ///< LoadingAds::Notify
};
