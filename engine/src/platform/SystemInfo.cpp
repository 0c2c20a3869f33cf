/*
 * Answers questions about the machine from Linux system files, uname and the standard library.
 * Memory size and device model are read once and kept for the life of the process; the memory size
 * can be overridden, and the override is consulted first on each call.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Debug.h"

namespace engine {

namespace {

std::optional<int>& memoryOverride() {
    static std::optional<int> value;
    return value;
}

int ReadMachineMemory() {
    std::ifstream file("/proc/meminfo");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (auto mb = SystemInfo::ParseMemInfoMegabytes(text)) return *mb;
    Debug::LogError("SystemInfo could not read the memory size from /proc/meminfo");
    return 0;
}

std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    // Cuts trailing blanks only. A text of nothing but blanks has no last character to keep, so it
    // is erased from 0 and comes back empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string ReadDeviceModel() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string line;
    // A missing, unreadable or blank name falls through to the hardware name from uname.
    if (std::getline(file, line) && !Trimmed(line).empty()) return Trimmed(line);
    utsname names{};
    if (uname(&names) == 0) return names.machine;
    return "unknown";
}

}  // namespace

int SystemInfo::systemMemorySize() {
    if (memoryOverride()) return *memoryOverride();
    // Initialised on the first call that finds no override, so a failed read is also kept, as 0,
    // and is logged once.
    static const int machine = ReadMachineMemory();
    return machine;
}

void SystemInfo::SetSystemMemorySizeForTests(std::optional<int> megabytes) {
    memoryOverride() = megabytes;
}

std::optional<int> SystemInfo::ParseMemInfoMegabytes(std::string_view meminfo) {
    constexpr std::string_view key = "MemTotal:";
    size_t at = 0;
    // Compares at line starts only: each miss jumps past the next newline. A text that ends
    // without the key gives nullopt.
    while (at < meminfo.size() && meminfo.compare(at, key.size(), key) != 0) {
        at = meminfo.find('\n', at);
        if (at == std::string_view::npos) return std::nullopt;
        ++at;
    }
    if (at >= meminfo.size()) return std::nullopt;
    const char* p = meminfo.data() + at + key.size();
    const char* end = meminfo.data() + meminfo.size();
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    long long kilobytes = 0;
    const auto [next, error] = std::from_chars(p, end, kilobytes);
    // from_chars accepts a minus sign, hence the test for negatives; a number too large for long
    // long arrives as an error.
    if (error != std::errc{} || next == p || kilobytes < 0) return std::nullopt;
    // Rounds down: 2048000 kB gives 2000. The cap keeps the cast to int in range.
    return static_cast<int>(std::min<long long>(kilobytes / 1024, INT_MAX));
}

const std::string& SystemInfo::deviceModel() {
    static const std::string model = ReadDeviceModel();
    return model;
}

int SystemInfo::processorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; callers get at least 1.
    return count == 0 ? 1 : static_cast<int>(count);
}

}  // namespace engine
