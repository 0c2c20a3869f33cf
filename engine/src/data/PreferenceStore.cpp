#include "PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

enum ValueType { kInt = 1, kFloat = 2, kString = 3 };

/// sqlite binds a null pointer as SQL NULL; an empty key or text must stay an empty text.
const char* TextOf(std::string_view text) {
    return text.data() ? text.data() : "";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, TextOf(text), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

/// Leaves a cached statement ready for the next use whichever way the caller returns.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

int Primary(int code) {
    return code & 0xff;
}

/// Runs a statement that answers one text row (a pragma) and hands back that text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return Primary(rc);
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        out = text ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return Primary(rc);
}

}  // namespace

PreferenceStore::OpenResult PreferenceStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        OpenResult failed{nullptr, Primary(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close(db);
        return failed;
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db));
    std::string reason;
    const int configured = store->Configure(reason);
    if (configured != SQLITE_OK) return {nullptr, configured, reason};
    return {std::move(store), SQLITE_OK, {}};
}

int PreferenceStore::Configure(std::string& reason) {
    auto fail = [&](int rc) {
        reason = sqlite3_errmsg(db_);
        return Primary(rc);
    };
    // How long another instance of the game may hold the lock before a call fails, in ms.
    sqlite3_busy_timeout(db_, 2000);
    // The file is outside input: no functions run from its schema, and no statement may
    // corrupt a database on purpose.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

    std::string text;
    // WAL with a full sync per commit: each Set returns only once its frame is on disk.
    if (int rc = QueryText(db_, "PRAGMA journal_mode=WAL", text); rc != SQLITE_OK) return fail(rc);
    if (int rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return fail(rc);
    }
    if (int rc = sqlite3_exec(db_,
                              "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT "
                              "NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                              nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return fail(rc);
    }
    if (int rc = QueryText(db_, "PRAGMA quick_check", text); rc != SQLITE_OK) return fail(rc);
    if (text != "ok") {
        // The report lists every problem, one per line; the log line keeps the first few.
        constexpr std::size_t kReportLength = 160;
        if (text.size() > kReportLength) text = text.substr(0, kReportLength) + " …";
        std::replace(text.begin(), text.end(), '\n', ' ');
        reason = "integrity check: " + text;
        return SQLITE_CORRUPT;
    }
    // A table of that name with other columns fails here: the file is not our store.
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&upsert_,
         "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO "
         "UPDATE SET type = excluded.type, value = excluded.value"},
        {&select_, "SELECT value FROM preferences WHERE key = ?1 AND type = ?2"},
        {&exists_, "SELECT 1 FROM preferences WHERE key = ?1"},
        {&delete_, "DELETE FROM preferences WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM preferences"},
    };
    for (const auto& s : statements) {
        const int rc =
            sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc == SQLITE_ERROR ? SQLITE_NOTADB : rc);
    }
    return SQLITE_OK;
}

PreferenceStore::~PreferenceStore() {
    for (sqlite3_stmt* statement : {upsert_, select_, exists_, delete_, deleteAll_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

int PreferenceStore::SetInt(std::string_view key, int value) {
    ResetOnExit reset{upsert_};
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, value);
    return Primary(sqlite3_step(upsert_));
}

int PreferenceStore::SetFloat(std::string_view key, float value) {
    ResetOnExit reset{upsert_};
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kFloat);
    // SQLite has no NaN: it would store a NULL anyway, which reads back as NaN below.
    if (std::isnan(value)) {
        sqlite3_bind_null(upsert_, 3);
    } else {
        sqlite3_bind_double(upsert_, 3, value);
    }
    return Primary(sqlite3_step(upsert_));
}

int PreferenceStore::SetString(std::string_view key, std::string_view value) {
    ResetOnExit reset{upsert_};
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, kString);
    BindText(upsert_, 3, value);
    return Primary(sqlite3_step(upsert_));
}

int PreferenceStore::Select(std::string_view key, int type) {
    BindText(select_, 1, key);
    sqlite3_bind_int(select_, 2, type);
    return Primary(sqlite3_step(select_));
}

int PreferenceStore::GetInt(std::string_view key, int& out) {
    ResetOnExit reset{select_};
    const int rc = Select(key, kInt);
    if (rc == SQLITE_ROW) out = sqlite3_column_int(select_, 0);
    return rc;
}

int PreferenceStore::GetFloat(std::string_view key, float& out) {
    ResetOnExit reset{select_};
    const int rc = Select(key, kFloat);
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_type(select_, 0) == SQLITE_NULL
                  ? std::numeric_limits<float>::quiet_NaN()
                  : static_cast<float>(sqlite3_column_double(select_, 0));
    }
    return rc;
}

int PreferenceStore::GetString(std::string_view key, std::string& out) {
    ResetOnExit reset{select_};
    const int rc = Select(key, kString);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        const int size = sqlite3_column_bytes(select_, 0);
        out.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0);
    }
    return rc;
}

int PreferenceStore::Has(std::string_view key) {
    ResetOnExit reset{exists_};
    BindText(exists_, 1, key);
    return Primary(sqlite3_step(exists_));
}

int PreferenceStore::Delete(std::string_view key) {
    ResetOnExit reset{delete_};
    BindText(delete_, 1, key);
    return Primary(sqlite3_step(delete_));
}

int PreferenceStore::DeleteAll() {
    ResetOnExit reset{deleteAll_};
    return Primary(sqlite3_step(deleteAll_));
}

std::string PreferenceStore::LastError() const {
    return sqlite3_errmsg(db_);
}

bool PreferenceStore::IsCorruption(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool PreferenceStore::IsDamage(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
