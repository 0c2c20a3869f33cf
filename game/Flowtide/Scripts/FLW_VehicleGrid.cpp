#include "Flowtide/Scripts/FLW_VehicleGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_CarController.h"

using namespace engine;

namespace {
constexpr float kFarthestSquare = 1e9f;  ///< squares from the origin a position may lie in
constexpr std::int64_t kOffset = std::int64_t{1} << 30;  ///< more than kFarthestSquare + 1
}  // namespace

bool FLW_VehicleGrid::KeyOf(const Vector3& position, int dx, int dz, std::int64_t& key) const {
    const float x = std::floor(position.x / cell_), z = std::floor(position.z / cell_);
    // A car thrown out of the world (or not a number) is no one's neighbour.
    if (!(std::abs(x) < kFarthestSquare && std::abs(z) < kFarthestSquare)) return false;
    // Offset into non-negative numbers, so the keys of a row of squares are consecutive.
    const std::int64_t ix = static_cast<std::int64_t>(x) + dx + kOffset;
    const std::int64_t iz = static_cast<std::int64_t>(z) + dz + kOffset;
    key = (ix << 32) | iz;
    return true;
}

void FLW_VehicleGrid::Refresh(const std::vector<Ref<FLW_CarController>>& vehicles, float cell,
                              int frame, std::uint64_t listVersion) {
    if (frame == frame_ && listVersion == listVersion_ && cell == cell_) return;
    frame_ = frame;
    listVersion_ = listVersion;
    cell_ = cell;
    entries_.clear();
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const FLW_CarController* car = vehicles[i].get();
        std::int64_t key = 0;
        if (car && KeyOf(car->transform()->position(), 0, 0, key)) entries_.push_back({key, i});
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
}

void FLW_VehicleGrid::Near(const Vector3& position, std::vector<std::size_t>& out) const {
    out.clear();
    for (int dx = -1; dx <= 1; ++dx) {
        // The three squares of a row lie side by side in the sorted entries.
        std::int64_t first = 0, last = 0;
        if (!KeyOf(position, dx, -1, first) || !KeyOf(position, dx, 1, last)) return;
        auto it = std::lower_bound(entries_.begin(), entries_.end(), first,
                                   [](const Entry& e, std::int64_t k) { return e.key < k; });
        for (; it != entries_.end() && it->key <= last; ++it) out.push_back(it->index);
    }
    std::sort(out.begin(), out.end());
}
