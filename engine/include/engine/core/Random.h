#pragma once
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The game's shared random stream (main thread only). A seed gives the same sequence on every
/// platform; before any InitState the stream starts from a fixed seed, so headless runs repeat.
class Random {
  public:
    static void InitState(int seed);

    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// Uniform in [min, max], both ends included (in either order).
    static float Range(float min, float max);

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    /// Uniformly distributed over all rotations.
    static Quaternion rotation();

    /// The generator state, for saving and restoring a sequence.
    struct State {
        std::uint64_t s0 = 0;
        std::uint64_t s1 = 0;
    };
    static State state();
    static void SetState(State s);
};

}  // namespace engine
