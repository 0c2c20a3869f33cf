/*
 * Holds one process-wide list of level names and the index of the chosen one. Both setters pass
 * the index through Clamped, so it stays a valid position in the list.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct Levels {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int current = 2;
};

Levels& levels() {
    static Levels l;
    return l;
}

// Needs a non-empty list, since std::clamp requires low <= high; SetNames keeps that true. With
// six names, 9 becomes 5 and -1 becomes 0.
int Clamped(int index) {
    return std::clamp(index, 0, static_cast<int>(levels().names.size()) - 1);
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return levels().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Debug::LogError("QualitySettings needs at least one level; the list is unchanged");
        return;
    }
    levels().names = std::move(names);
    // Must follow the move, because Clamped reads the new size: level 5 becomes 2 when three names
    // replace six.
    levels().current = Clamped(levels().current);
}

int QualitySettings::GetQualityLevel() {
    return levels().current;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    levels().current = Clamped(index);
}

}  // namespace engine
