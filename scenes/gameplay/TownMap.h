#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace scenes::town {

/// One straight street of the town: a strip of asphalt between kerbs, centred on `center`.
struct Street {
    const char* name;
    engine::Vector3 center;  ///< m; y is the asphalt's top
    float length;            ///< m
    float width;             ///< m of asphalt
    bool alongZ;             ///< runs north-south; else east-west
};

/// The avenue the bus routes follow, from the depot at z = 0 north to the next city.
constexpr float kAvenueWidth = 14.0f;  ///< m
constexpr float kCrossWidth = 12.0f;   ///< m
constexpr float kTownEndZ = 1000.0f;   ///< m: where the avenue leaves town as the highway
constexpr float kNextCityZ = 1700.0f;  ///< m: the city-to-city route's end

/// z of the east-west streets that cross the avenue, each under traffic lights.
extern const std::vector<float> kCrossingZ;
constexpr float kCrossHalfLength = 160.0f;  ///< m from the avenue to a cross street's end

/// Every street of the town, the avenue and the highway first.
std::vector<Street> Streets();

}  // namespace scenes::town
