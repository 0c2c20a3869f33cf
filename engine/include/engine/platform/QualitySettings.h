#pragma once
#include <string>
#include <vector>

namespace engine {

/// The named graphics levels, lowest first, and the one in use; the renderer reads the level
/// when it draws. Process-wide; main thread.
class QualitySettings {
  public:
    static const std::vector<std::string>& names();
    /// Replaces the list (an empty list is refused with an error line); the level in use is
    /// clamped into the new list.
    static void SetNames(std::vector<std::string> names);

    static int GetQualityLevel();
    /// Clamped to the list. `applyExpensiveChanges` false lets the renderer leave costly
    /// changes (anti-aliasing) until they cause no visible hitch; our renderer has none.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace engine
