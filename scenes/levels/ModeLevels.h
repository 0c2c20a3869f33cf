#pragma once

namespace scenes::levels {

/// A game mode as the menus list it and the gameplay scene plays it.
struct ModeLevels {
    const char* name;    ///< on the mode's card in the menus
    const char* folder;  ///< of its level definitions, "Levels/<folder>/Level_NN"
    int count;           ///< levels the menus list and the scene holds
};

/// By mode number; mode 1 drives city to city, the others serve the town's bus stops.
inline constexpr ModeLevels kModeLevels[] = {
    {"Bus Stops", "BusStops", 30},
    {"City To City", "CityToCity", 25},
    {"Night Shift", "NightShift", 20},
    {"Rush Hour", "RushHour", 15},
};

}  // namespace scenes::levels
