#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One SQLite connection to the preferences table, its statements prepared once. Results are
/// SQLite primary codes: a write gives SQLITE_DONE, a read SQLITE_ROW when it found the key and
/// SQLITE_DONE when not; anything else is a failure.
class PreferenceStore {
  public:
    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;
        int code = SQLITE_OK;
        std::string reason;
    };
    /// ":memory:" opens a store that lasts for the run.
    static OpenResult Open(const std::string& path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int SetInt(std::string_view key, int value);
    int SetFloat(std::string_view key, float value);
    int SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int& out);
    int GetFloat(std::string_view key, float& out);
    int GetString(std::string_view key, std::string& out);
    int Has(std::string_view key);
    int Delete(std::string_view key);
    int DeleteAll();
    std::string LastError() const;

    /// True for opening results that mean the file is not a usable store (as opposed to a busy,
    /// full or failing disk, which moving the file would not mend).
    static bool IsDamage(int code);
    /// True for results of a call on an open store that mean its file is damaged.
    static bool IsCorruption(int code);

  private:
    explicit PreferenceStore(sqlite3* db) : db_(db) {}
    int Configure(std::string& reason);
    int Select(std::string_view key, int type);

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* exists_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
