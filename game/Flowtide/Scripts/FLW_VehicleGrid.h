#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class FLW_CarController;

/// The enabled cars sorted into squares of the ground once a frame, so that a car looks for
/// its neighbours among the cars of the squares round it instead of among all cars. Their
/// positions are kept with them: cars move in physics steps, not while a frame's scripts run.
class FLW_VehicleGrid {
  public:
    /// Sorts `vehicles` into squares of `cell` metres, unless that was done this frame for
    /// the same list.
    void Refresh(const std::vector<engine::Ref<FLW_CarController>>& vehicles, float cell, int frame,
                 std::uint64_t listVersion);
    /// Indices into the list of the cars whose squares touch the square of side 2 · `cell`
    /// round `position`, in list order: every car within `cell` metres is among them.
    void Near(const engine::Vector3& position, std::vector<std::size_t>& out) const;
    /// Where the car at `index` of the list stood when the squares were made.
    const engine::Vector3& PositionOf(std::size_t index) const { return positions_[index]; }

  private:
    struct Entry {
        std::int64_t key;
        std::size_t index;
    };
    /// The key of the square `dx`, `dz` squares from the one holding `position`; false for a
    /// position outside every square.
    bool KeyOf(const engine::Vector3& position, int dx, int dz, std::int64_t& key) const;

    std::vector<Entry> entries_;              ///< sorted by key, then index
    std::vector<engine::Vector3> positions_;  ///< m, by index into the list
    float cell_ = 1.0f;                       ///< m
    int frame_ = -1;
    std::uint64_t listVersion_ = 0;
};
