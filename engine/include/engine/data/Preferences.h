#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The process-wide store of int, float and string values by key, in SQLite. Every Set is
/// durable when it returns (a crash or a kill right after it keeps the value). Keys are typed:
/// a key written as float reads as the default through GetInt, and a Set of another type
/// replaces it. A get never creates a key. A damaged store file is moved aside to
/// "<file>.damaged-<n>" with an error line and a fresh store is opened; when no file can be
/// used the values live in memory for the run. Safe to call from any thread.
class Preferences {
  public:
    /// Opens the store in `directory` (created when missing), closing any store open before.
    /// The app calls it with `--data-dir`; without a call the first use opens
    /// DefaultDirectory(). False when the values are kept in memory instead.
    static bool Open(const std::string& directory);
    /// Nothing is lost: every write is already on disk. The next use opens DefaultDirectory().
    static void Close();
    static bool IsOpen();
    /// The store's file; empty while no file store is open.
    static std::string Path();
    /// The directory of the open store (opening the default one when none is open); other
    /// modules keep their files beside it.
    static std::string DataDirectory();
    /// $XDG_DATA_HOME/busgame, else $HOME/.local/share/busgame; empty when neither is set.
    static std::string DefaultDirectory();

    /// False, with an error line, when the value could not be stored.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes are durable as they happen; kept for callers that flush after a batch.
    static void Save() {}
};

}  // namespace engine
