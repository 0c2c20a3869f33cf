/*
 * Keeps key-value preferences in one process-wide SQLite store behind a mutex. Getters and setters
 * go through Read or Write, which take the lock and let Run open the store on first use, make the
 * call and repeat it once if the file proved corrupt. When no file can be used the store moves to
 * memory, so calls keep working but nothing outlasts the run; an empty path marks that state. The
 * helpers that take a Facade expect its mutex to be held already, and since it is not recursive
 * they must not call the public methods that lock it.
 */
#include "engine/data/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "PreferenceStore.h"
#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "preferences.db";
constexpr int kMostDamagedCopies = 1000;

struct Facade {
    std::mutex mutex;
    // Null before the first use, after Close, and when even the in-memory store could not be
    // opened.
    std::unique_ptr<PreferenceStore> store;
    std::string directory;  ///< of the open store, kept also while it lives in memory
    std::string path;       ///< empty while the store lives in memory
};

Facade& State() {
    // Never destroyed: a call made while the process exits still finds the store, and every
    // write is already on disk.
    static Facade* facade = new Facade;
    return *facade;
}

// Looks at the entry itself without following it, so a dangling symlink still counts as present
// and its name is not taken for a free one.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

void OpenInMemory(Facade& f, const std::string& why) {
    Debug::LogError(why + "; keeping preferences in memory for this run");
    // The empty path tells Run that there is no file to move aside, and makes OpenLocked return
    // false. The directory is left as it is.
    f.path.clear();
    auto result = PreferenceStore::Open(":memory:");
    f.store = std::move(result.store);
    if (!f.store)
        Debug::LogError("Preferences could not open a store in memory (" + result.reason + ")");
}

/// Renames the store and its WAL and shared-memory files to the first free "<file>.damaged-<n>".
/// A stale WAL left beside a fresh file would be replayed into it, so one that cannot be moved
/// is removed.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    for (int n = 1; n <= kMostDamagedCopies; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        // One number serves all three files, so all three names must be free. If only
        // "preferences.db.damaged-1-wal" is left over, the next copy still becomes number 2;
        // renaming onto an existing file could replace it.
        if (Exists(aside) || Exists(aside + "-wal") || Exists(aside + "-shm")) continue;
        std::error_code ec;
        // The main file goes first: if this fails, nothing has been moved yet.
        fs::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (!Exists(path + suffix)) continue;
            fs::rename(path + suffix, aside + suffix, ec);
            if (ec) fs::remove(path + suffix, ec);
            // Whether the file is still there decides, not the error codes of the rename and the
            // remove.
            if (Exists(path + suffix)) {
                // Skips the dash, so the text reads "its wal file stayed behind".
                error = "its " + std::string(suffix + 1) + " file stayed behind";
                return std::nullopt;
            }
        }
        return aside;
    }
    error = "there are already " + std::to_string(kMostDamagedCopies) + " damaged copies";
    return std::nullopt;
}

// Run passes f.path itself as `path`, so f.path must keep its value until `path` has been used for
// the last time. OpenInMemory does clear it, but only after the message has been built from it.
void ReplaceDamaged(Facade& f, const std::string& path, const std::string& reason) {
    // Closes the connection before its files are renamed, so that SQLite does not go on using them
    // under their new names.
    f.store.reset();
    std::string moveError;
    const auto aside = MoveAside(path, moveError);
    if (!aside) {
        OpenInMemory(f, "Preferences store " + path + " is damaged (" + reason +
                            ") and could not be moved aside (" + moveError + ")");
        return;
    }
    Debug::LogError("Preferences store " + path + " is damaged (" + reason + "); moved it to " +
                    *aside + " and opened a fresh store");
    auto fresh = PreferenceStore::Open(path);
    if (!fresh.store) {
        OpenInMemory(f,
                     "Preferences store " + path + " could not be created (" + fresh.reason + ")");
        return;
    }
    f.store = std::move(fresh.store);
    f.path = path;
}

// True only when the store is on disk, which includes a fresh file that replaced a damaged one.
// After false, preferences may still work in memory.
bool OpenLocked(Facade& f, const std::string& directory) {
    // Drops an earlier store first, so a second Open switches directories instead of holding two
    // connections.
    f.store.reset();
    f.path.clear();
    f.directory = directory;
    if (directory.empty()) {
        OpenInMemory(f,
                     "Preferences has no data directory (neither XDG_DATA_HOME nor HOME is set)");
        return false;
    }
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        OpenInMemory(f, "Preferences directory " + directory + " could not be created (" +
                            ec.message() + ")");
        return false;
    }
    const std::string path = (fs::path(directory) / kFileName).string();
    auto result = PreferenceStore::Open(path);
    if (result.store) {
        f.store = std::move(result.store);
        f.path = path;
    } else if (PreferenceStore::IsDamage(result.code) && Exists(path)) {
        // Reached only for damage codes, and only if something exists at the path. SQLITE_NOTADB
        // moves the file aside, for example, while SQLITE_BUSY falls to the branch below and
        // leaves it in place, since it may be perfectly good.
        ReplaceDamaged(f, path, result.reason);
    } else {
        OpenInMemory(f,
                     "Preferences store " + path + " could not be opened (" + result.reason + ")");
    }
    return !f.path.empty();
}

void EnsureOpen(Facade& f) {
    // After Close this goes back to the default directory, not to the one last passed to Open.
    if (!f.store) OpenLocked(f, Preferences::DefaultDirectory());
}

struct Outcome {
    int code;
    std::string error;  ///< set when code is a failure
};

/// Runs one call on the store, opening it first when needed. A call that finds the file
/// damaged moves it aside and runs once more on the fresh store, so a write is not lost.
template <class Call>
Outcome Run(Facade& f, Call&& call) {
    EnsureOpen(f);
    if (!f.store) return {SQLITE_CANTOPEN, "no store could be opened"};
    int code = call(*f.store);
    // A store in memory has no file to replace, so its error goes straight to the caller.
    if (PreferenceStore::IsCorruption(code) && !f.path.empty()) {
        ReplaceDamaged(f, f.path, f.store->LastError());
        if (!f.store) return {SQLITE_CANTOPEN, "no store could be opened"};
        // This may be the in-memory store by now. The callable has run once already, so it must be
        // fit to run twice; a second corruption is reported, not retried.
        code = call(*f.store);
    }
    // Both codes are successes; Write and Read tell them apart.
    if (code == SQLITE_ROW || code == SQLITE_DONE) return {code, {}};
    return {code, f.store->LastError()};
}

/// `action` names the change in the error line, e.g. "write \"Coins\"".
bool Write(std::string_view action, std::string_view key, auto&& call) {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    const Outcome outcome = Run(f, call);
    // A store in memory gives SQLITE_DONE as well, so true does not promise that the value
    // outlasts the run. Deleting an absent key also ends here.
    if (outcome.code == SQLITE_DONE) return true;
    // An empty key is left out of the line, which DeleteAll relies on.
    Debug::LogError("Preferences could not " + std::string(action) +
                    (key.empty() ? "" : " \"" + std::string(key) + "\"") + " (" + outcome.error +
                    ")");
    return false;
}

/// True when the key was found; a failure reads as not found, with an error line.
bool Read(std::string_view key, auto&& call) {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    const Outcome outcome = Run(f, call);
    if (outcome.code == SQLITE_ROW) return true;
    // SQLITE_DONE means that no row matched, which is an ordinary miss and not logged.
    if (outcome.code != SQLITE_DONE) {
        Debug::LogError("Preferences could not read \"" + std::string(key) + "\" (" +
                        outcome.error + ")");
    }
    return false;
}

}  // namespace

bool Preferences::Open(const std::string& directory) {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    if (directory.empty()) {
        const std::string fallback = DefaultDirectory();
        Debug::LogError("Preferences::Open got an empty directory; using \"" + fallback + "\"");
        // The fallback can be empty too; OpenLocked then opens the store in memory.
        return OpenLocked(f, fallback);
    }
    return OpenLocked(f, directory);
}

void Preferences::Close() {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    // Not final: the next read or write opens a store again.
    f.store.reset();
    f.path.clear();
    f.directory.clear();
}

bool Preferences::IsOpen() {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    return f.store != nullptr;
}

std::string Preferences::Path() {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    return f.path;
}

std::string Preferences::DataDirectory() {
    auto& f = State();
    std::lock_guard lock(f.mutex);
    // The directory is only known once a store has been opened, so asking for it may create the
    // folder and the file.
    EnsureOpen(f);
    return f.directory;
}

std::string Preferences::DefaultDirectory() {
    // Per the XDG base-directory rules a relative XDG_DATA_HOME is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value falls through to HOME. With neither usable the result is empty,
    // which OpenLocked treats as having no data directory.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "busgame").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return (fs::path(home) / ".local/share/busgame").string();
    return {};
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Write("write", key, [&](PreferenceStore& s) { return s.SetInt(key, value); });
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return Write("write", key, [&](PreferenceStore& s) { return s.SetFloat(key, value); });
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Write("write", key, [&](PreferenceStore& s) { return s.SetString(key, value); });
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    // The lookup matches the type as well as the key: a value stored by SetFloat is not found
    // here, and the default is returned.
    return Read(key, [&](PreferenceStore& s) { return s.GetInt(key, value); }) ? value
                                                                               : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    return Read(key, [&](PreferenceStore& s) { return s.GetFloat(key, value); }) ? value
                                                                                 : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value;
    return Read(key, [&](PreferenceStore& s) { return s.GetString(key, value); })
               ? value
               : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    // Ignores the stored type, so this can be true for a key for which GetInt gives its default.
    return Read(key, [&](PreferenceStore& s) { return s.Has(key); });
}

void Preferences::DeleteKey(std::string_view key) {
    Write("delete", key, [&](PreferenceStore& s) { return s.Delete(key); });
}

void Preferences::DeleteAll() {
    Write("delete every key", {}, [&](PreferenceStore& s) { return s.DeleteAll(); });
}

}  // namespace engine
