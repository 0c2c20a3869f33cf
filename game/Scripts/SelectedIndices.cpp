/*
 * Forces a stored index into a usable range and logs an error when it does not fit.
 */
#include "Scripts/SelectedIndices.h"

#include <string>

#include "engine/core/Debug.h"

namespace SelectedIndices {

int Nearest(int index, int count, std::string_view what) {
    // Without this a negative index would give 0, an element that an empty range lacks.
    if (count <= 0) {
        engine::Debug::LogError(std::string(what) + " " + std::to_string(index) +
                                " has nothing to select from");
        return -1;
    }
    if (index >= 0 && index < count) return index;
    // With a count of 4, -2 becomes 0 and 9 becomes 3.
    const int nearest = index < 0 ? 0 : count - 1;
    engine::Debug::LogError(std::string(what) + " " + std::to_string(index) +
                            " is out of range 0.." + std::to_string(count - 1) + "; using " +
                            std::to_string(nearest));
    return nearest;
}

}  // namespace SelectedIndices
