#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every log line that passes the global switch.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// Keeps every line in memory so tests can assert on exact texts.
class CaptureSink : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    std::vector<Line> Lines() const;
    bool Contains(std::string_view text) const;  ///< an exact line at any level
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

/// The engine log. Rich-text colour tags stay in the text as written.
class Debug {
  public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// The global on/off switch for every line of every subsystem.
    static bool logEnabled();
    static void SetLogEnabled(bool enabled);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    /// stderr is a sink like any other; tests usually turn it off.
    static void SetStderrEnabled(bool enabled);
    /// Appends every line to a file; an empty path closes it.
    static bool SetLogFile(const std::string& path);

    /// Installs a capture sink for the lifetime of the returned handle.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        CaptureSink& sink() { return *sink_; }
        bool Contains(std::string_view text) const { return sink_->Contains(text); }
        bool Contains(LogLevel level, std::string_view text) const {
            return sink_->Contains(level, text);
        }
        int Errors() const { return sink_->Count(LogLevel::Error); }
        std::vector<CaptureSink::Line> Lines() const { return sink_->Lines(); }

      private:
        std::shared_ptr<CaptureSink> sink_;
    };
};

}  // namespace engine
