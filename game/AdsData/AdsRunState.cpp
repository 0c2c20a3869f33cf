/*
 * Looks the ads state up on each call, so callers follow a change of world.
 */
#include "AdsData/AdsRunState.h"

#include "engine/core/World.h"

AdsRunState& AdsRunState::Current() {
    if (engine::World* world = engine::World::Current()) return world->System<AdsRunState>();
    static AdsRunState detached;
    return detached;
}
