/*
 * Sends log lines to stderr, an optional file and the registered sinks. The log methods all end in
 * Write, which tests an atomic switch, writes to the two streams under one mutex and then calls
 * the sinks outside it. CaptureSink collects lines in memory behind a mutex of its own, and
 * Debug::Capture keeps such a sink registered for its own lifetime.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>

namespace engine {

namespace {

// The mutex guards every other field.
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::ofstream file;
    bool toStderr = true;
};

LogState& State() {
    // Built on first use, so static initialisers elsewhere can already log.
    static LogState state;
    return state;
}

// Kept apart from LogState so that Write can return without taking the mutex when logging is off.
std::atomic<bool> g_enabled{true};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void CaptureSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<CaptureSink::Line> CaptureSink::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so callers can walk it while other threads keep logging.
    return lines_;
}

bool CaptureSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Matches the whole line, not a part of it: "load" does not find "load failed".
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

int CaptureSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Line& l) { return l.level == level; }));
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view text) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;
    auto& s = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The text need not end in a null character, so its length is passed to fprintf.
        if (s.toStderr)
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        // Flushing after each line keeps the latest ones from being lost in the stream's buffer if
        // the program crashes.
        if (s.file.is_open()) s.file << Prefix(level) << text << '\n' << std::flush;
        // With a copy, a sink can itself log, or add and remove sinks, without locking this mutex
        // again. The shared pointers keep a sink alive if it is removed meanwhile, though it may
        // still receive this line.
        sinks = s.sinks;
    }
    for (auto& sink : sinks) sink->Write(level, text);
}

bool Debug::logEnabled() {
    return g_enabled.load();
}
void Debug::SetLogEnabled(bool enabled) {
    g_enabled.store(enabled);
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Debug::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

bool Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    // An empty path just ends file logging and counts as success.
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

Debug::Capture::Capture() : sink_(std::make_shared<CaptureSink>()) {
    Debug::AddSink(sink_);
}
Debug::Capture::~Capture() {
    Debug::RemoveSink(sink_);
}

}  // namespace engine
