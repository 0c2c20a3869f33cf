#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the game may ask about the machine it runs on.
class SystemInfo {
  public:
    /// Installed memory in MB, read once from the machine; 0 with an error line when unknown.
    static int systemMemorySize();
    /// Replaces the machine's figure until called with nothing.
    static void SetSystemMemorySizeForTests(std::optional<int> megabytes);
    /// The MemTotal line of a /proc/meminfo text in MB; nothing when there is none.
    static std::optional<int> ParseMemInfoMegabytes(std::string_view meminfo);

    /// The product name the firmware reports, else the machine architecture.
    static const std::string& deviceModel();
    /// Logical processors, at least 1.
    static int processorCount();
};

}  // namespace engine
