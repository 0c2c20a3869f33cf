#pragma once
#include <string_view>

/// Stored choices that the gameplay scene uses as indices. A value outside its range (an old
/// or edited profile) is an error line and gives the nearest valid one.
namespace SelectedIndices {

constexpr int kModeCount = 4;  ///< modes 0 … 3; 1 is the city-to-city route

/// `index` kept inside 0 … count − 1; -1 when count is 0. `what` names the value in the line.
int Nearest(int index, int count, std::string_view what);

/// The selected mode kept inside the known modes.
inline int NearestMode(int mode) {
    return Nearest(mode, kModeCount, "SelectedMode");
}

}  // namespace SelectedIndices
