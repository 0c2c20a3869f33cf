/*
 * Holds the town's street layout as plain data; each Streets() call returns a fresh list.
 */
#include "gameplay/TownMap.h"

namespace scenes::town {

const std::vector<float> kCrossingZ = {120.0f, 340.0f, 560.0f, 780.0f};

std::vector<Street> Streets() {
    // Avenue spans z -80 to 1020 and Highway 1000 to 1720, overlapping by 20 m. BuildLamps relies
    // on Avenue being first.
    std::vector<Street> streets = {
        {"Avenue", {0.0f, 0.0f, 470.0f}, 1100.0f, kAvenueWidth, true},
        {"Highway", {0.0f, 0.0f, 1360.0f}, 720.0f, kAvenueWidth, true},
    };
    for (float z : kCrossingZ)
        streets.push_back(
            {"CrossStreet", {0.0f, 0.0f, z}, 2.0f * kCrossHalfLength, kCrossWidth, false});
    return streets;
}

}  // namespace scenes::town
