#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ListPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
}

namespace engine::detail {

/// Turns the touching collider pairs of each step into Enter, Stay and Exit messages. Pairs are
/// keyed by the two colliders' instance ids (lower first), so message order is the same in
/// every run.
class ContactTracker {
  public:
    struct RawContact {
        Vector3 point;
        Vector3 normal;  ///< from the higher-id collider toward the lower-id one
        float separation = 0.0f;
    };

    /// Starts collecting the pairs of a step.
    void Begin();
    /// A contact between two colliders; `normalTowardA` points from b toward a and
    /// `impulseOnA` is what the solver applied to a's side.
    void AddContact(Collider* a, Collider* b, bool trigger, const Vector3& point,
                    const Vector3& normalTowardA, float separation, const Vector3& impulseOnA);
    /// Compares with the previous step and delivers the messages.
    void Deliver();
    /// A collider left the simulation: its pairs end now, with Exit messages to both sides.
    void Remove(Collider* c);
    /// Forgets every pair without messages (world teardown).
    void Clear();

  private:
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;  ///< a has the lower instance id
        bool trigger = false;
        bool dead = false;
        Vector3 impulseOnA;
        std::vector<RawContact> contacts;
    };
    enum class Kind { Enter, Stay, Exit };

    Pair& FreshPair(Collider* a, Collider* b, bool trigger);
    /// The slot of `key` in the fresh index: where it is, or the empty slot it would take.
    std::size_t FindSlot(std::uint64_t key) const;
    /// Empties the fresh index, growing it first so it stays at most half full.
    void ResetIndex(std::size_t pairs);
    void Send(const Pair& pair, Kind kind, Collision& scratch);
    void SendSide(Collider* self, Collider* other, const Pair& pair, bool selfIsA, Kind kind,
                  Collision& scratch);

    /// Each pair list keeps its slots (and their contact buffers) past its count, so a warm
    /// step allocates nothing however the number of touching pairs varies.
    std::vector<Pair> tracked_;  ///< touching as of the last delivery, first trackedCount_ used
    std::size_t trackedCount_ = 0;
    std::vector<Pair> fresh_;  ///< this step's, first freshCount_ used
    std::size_t freshCount_ = 0;
    /// Open-addressed index of fresh_ by key; kept between steps so a warm step allocates
    /// nothing.
    struct Slot {
        std::uint64_t key = 0;
        std::size_t index = kNoPair;
    };
    static constexpr std::size_t kNoPair = ~std::size_t{0};
    static constexpr std::size_t kContactsPerSlot = 4;
    static constexpr std::size_t kFirstSlots = 64;
    std::vector<Slot> freshIndex_;
    std::vector<Pair> exits_;  ///< first exitCount_ used
    std::size_t exitCount_ = 0;
    /// Drops the dead among the first trackedCount_ pairs, keeping the order of the rest.
    void SweepDeadPairs();
    /// Copies what an exit tells of a pair into the next slot of exits_.
    void AddExit(const Pair& pair);
    std::vector<bool> enteredScratch_;
    ListPool<Pair> endingLists_;
    bool delivering_ = false;
    Collision scratch_;
};

}  // namespace engine::detail
