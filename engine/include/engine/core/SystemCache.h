#pragma once
#include "engine/core/World.h"

namespace engine {

/// Remembers the system S of the world asked last, so a static accessor called many times a
/// frame (Camera::main, the input statics, the tween helpers) costs a compare instead of a
/// map search. The system remembers itself when it is made and forgets itself when destroyed,
/// so a later world, even one at the same address, never reads a destroyed system: every S
/// used here calls Forget from its destructor.
template <class S>
class SystemCache {
  public:
    /// The system of World::Current(), or null when there is no world or it has no S yet.
    static S* Find() {
        World* world = World::Current();
        if (!world) return nullptr;
        if (world == world_ && system_) return system_;
        S* system = world->template FindSystem<S>();
        if (system) Remember(*world, *system);
        return system;
    }

    /// The system of World::Current(), made on first use; null only without a world.
    static S* Get() {
        World* world = World::Current();
        if (!world) return nullptr;
        if (world != world_ || !system_) Remember(*world, world->template System<S>());
        return system_;
    }

    static void Remember(World& world, S& system) {
        world_ = &world;
        system_ = &system;
    }
    static void Forget(const S& system) {
        if (system_ != &system) return;
        system_ = nullptr;
        world_ = nullptr;
    }

  private:
    static inline World* world_ = nullptr;
    static inline S* system_ = nullptr;
};

}  // namespace engine
