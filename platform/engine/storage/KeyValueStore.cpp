#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>

namespace eng {
namespace {

bool isCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A statement that finalizes itself on every path out of a read or a write.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) {
        rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// One of the store's two statements, prepared on first use for the open database and kept (every
// setting the game writes would otherwise parse the same SQL again); reset for the next use on
// every path out. close() finalizes it and clears `cached`, so a use that reopened the database
// leaves nothing to reset.
class Reused {
public:
    Reused(sqlite3* db, sqlite3_stmt*& cached, std::string_view sql) : cached_(cached) {
        if (cached_ == nullptr)
            rc_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                     &cached_, nullptr);
    }
    ~Reused() {
        if (cached_ == nullptr) return;
        sqlite3_reset(cached_);
        sqlite3_clear_bindings(cached_);
    }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return cached_; }

private:
    sqlite3_stmt*& cached_;
    int rc_ = SQLITE_OK;
};

const char* kindName(int kind) {
    switch (kind) {
        case 1: return "an integer";
        case 2: return "a double";
        case 3: return "a bool";
        case 4: return "a text";
    }
    return "an unknown type";
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

KeyValueStore* KeyValueStore::getInstance() {
    KeyValueStore& store = shared();
    std::lock_guard lock(store.mutex_);
    if (!store.opened_) {
        std::string dir = FileUtils::getInstance()->getWritablePath();
        if (!store.open(dir + fileName())) {
            Log::error("store: keeping values in memory for this run; nothing will be saved");
            store.openMemory();
            store.losesProgress_ = true;
        }
    }
    return &store;
}

bool KeyValueStore::openAt(const std::string& path) {
    KeyValueStore& store = shared();
    std::lock_guard lock(store.mutex_);
    std::string file = path;
    FileUtils* files = FileUtils::getInstance();
    if (!path.empty() && (path.back() == '/' || files->isDirectoryExist(path))) {
        file = path.back() == '/' ? path + fileName() : path + "/" + fileName();
        files->createDirectory(file.substr(0, file.rfind('/')));
    }
    if (file.empty() || !store.open(file)) {
        Log::error("store: cannot open the store at " + path + "; keeping values in memory");
        store.openMemory();
        store.losesProgress_ = true;
        return false;
    }
    return true;
}

void KeyValueStore::openInMemory() {
    KeyValueStore& store = shared();
    std::lock_guard lock(store.mutex_);
    store.openMemory();
}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::close() {
    for (sqlite3_stmt** cached : {&select_, &insert_}) {
        sqlite3_finalize(*cached);
        *cached = nullptr;
    }
    // An open batch goes with its database (closing rolls it back).
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
    opened_ = false;
    batchDepth_ = 0;
    unwritten_.clear();
    batchWrites_.clear();
    failing_ = false;
    losesProgress_ = false;
    movedAsideTo_.clear();
}

void KeyValueStore::beginBatch() {
    std::lock_guard lock(mutex_);
    if (batchDepth_++ > 0 || !db_) return;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The batch's writes wait with the other unwritten values, to reach the disk together.
        batchFailed_ = true;
        noteWriteFailure(sqlite3_errmsg(db_));
    }
}

void KeyValueStore::commitBatch() {
    std::lock_guard lock(mutex_);
    if (batchDepth_ == 0) {
        Log::error("store: commitBatch without beginBatch");
        return;
    }
    if (--batchDepth_ > 0 || !db_) return;
    std::map<std::string, Value> written;
    written.swap(batchWrites_);
    const bool failed = batchFailed_;
    batchFailed_ = false;
    // No transaction is open: a damaged file was replaced under the batch. After a failed write
    // SQLite may have rolled it back itself (a full disk does), which the failure below handles.
    if (sqlite3_get_autocommit(db_) && !failed) return;
    // The values still waiting from earlier failures go in with the batch.
    int rc = failed ? SQLITE_ERROR : SQLITE_DONE;
    // A copy: a write that finds the file damaged reopens the store, which forgets them.
    for (const auto& [key, value] : std::map<std::string, Value>(unwritten_)) {
        if (rc != SQLITE_DONE) break;
        rc = insertRow(key, value);
    }
    if (rc == SQLITE_DONE && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (failing_) Log::info("store: writing again; the values that could not be written are kept now");
        unwritten_.clear();
        failing_ = false;
        return;
    }
    const std::string why = sqlite3_errmsg(db_);
    // A batch goes back whole, so the disk never holds half of it; all of it waits to be written.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (auto& [key, value] : written) unwritten_[key] = std::move(value);
    noteWriteFailure(why);
}

bool KeyValueStore::hasUnwrittenValues() {
    std::lock_guard lock(mutex_);
    return !unwritten_.empty();
}

bool KeyValueStore::writeUnwritten() {
    std::lock_guard lock(mutex_);
    if (unwritten_.empty()) return true;
    // Inside a batch its commit writes them.
    if (!db_ || batchDepth_ > 0) return false;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        noteWriteFailure(sqlite3_errmsg(db_));
        return false;
    }
    batchDepth_ = 1;
    commitBatch();
    return unwritten_.empty();
}

bool KeyValueStore::losesProgress() {
    std::lock_guard lock(mutex_);
    return losesProgress_;
}

std::string KeyValueStore::movedAsideTo() {
    std::lock_guard lock(mutex_);
    return movedAsideTo_;
}

void KeyValueStore::refuseWrites(bool refuse) {
    std::lock_guard lock(mutex_);
    if (db_) sqlite3_exec(db_, refuse ? "PRAGMA query_only=ON" : "PRAGMA query_only=OFF", nullptr, nullptr, nullptr);
}

void KeyValueStore::noteWriteFailure(const std::string& why) {
    if (failing_) return;
    failing_ = true;
    Log::error("store: cannot write to the store: " + why +
               "; the values are kept in memory and written when the store takes them again");
}

void KeyValueStore::openMemory() {
    close();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || prepareSchema() != SQLITE_OK) {
        // Without even an in-memory database every read gives its default and writes are lost;
        // that only happens when the process is out of memory.
        Log::error("store: cannot create an in-memory store");
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    opened_ = true;
}

int KeyValueStore::tryOpen(const std::string& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    // SQLite reads a file it may not write without a word; every later write would then fail.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = prepareSchema();
    if (rc == SQLITE_OK) {
        path_ = file;
        opened_ = true;
        return rc;
    }
    // The system's reason says what the player can mend ("Is a directory", "Permission denied").
    const int systemError = db_ ? sqlite3_system_errno(db_) : 0;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if ((rc & 0xff) == SQLITE_READONLY && openReadOnlyCopy(file) == SQLITE_OK) {
        Log::warn("store: " + file + " cannot be written; the profile is read from it, but progress will not be kept");
        losesProgress_ = true;
        return SQLITE_OK;
    }
    Log::error("store: cannot open " + file + ": " + sqlite3_errstr(rc) +
               (systemError ? " (" + std::string(std::strerror(systemError)) + ")" : std::string()));
    return rc;
}

// A store the player cannot write is still their profile: it is copied into memory, so the game
// plays on with it while the file stays as it was.
int KeyValueStore::openReadOnlyCopy(const std::string& file) {
    // Immutable: a read-only reader of a WAL database would otherwise leave its own read-only
    // journal files beside it, which later block the store once the file is writable again.
    std::string uri = "file:";
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_open(":memory:", &db_);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db_);
        if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && rc == SQLITE_DONE) rc = SQLITE_ERROR;
        if (rc == SQLITE_DONE) rc = prepareSchema();
    }
    sqlite3_close_v2(source);
    if (rc == SQLITE_OK) {
        opened_ = true;
        return rc;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return rc;
}

// A file that is not a usable database is kept beside the fresh one for inspection, never
// overwritten; its journal files belong to it and go with it.
bool KeyValueStore::moveAside(const std::string& file) {
    std::string damaged = file + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    if (std::rename(file.c_str(), damaged.c_str()) != 0) {
        if (errno != ENOENT) return false;
    } else {
        Log::warn("store: " + file + " is damaged; moved it to " + damaged + " and started afresh");
        movedAsideTo_ = damaged;
    }
    std::rename((file + "-wal").c_str(), (damaged + "-wal").c_str());
    std::remove((file + "-shm").c_str());
    return true;
}

bool KeyValueStore::open(const std::string& file) {
    close();
    int rc = tryOpen(file);
    if (rc == SQLITE_OK) return true;
    return isCorruption(rc) && moveAside(file) && tryOpen(file) == SQLITE_OK;
}

int KeyValueStore::prepareSchema() {
    sqlite3_busy_timeout(db_, 2000);
    // The check reads every page, so a damaged file is found here rather than in the middle of
    // a match; the store is small enough for that to cost nothing noticeable.
    {
        Statement check(db_, "PRAGMA quick_check");
        int rc = check.prepared();
        if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
        const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
        if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") return SQLITE_CORRUPT;
    }
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
        " WITHOUT ROWID;";
    return sqlite3_exec(db_, schema, nullptr, nullptr, nullptr);
}

void KeyValueStore::moveAsideAndReopen() {
    std::string file = path_;
    close();
    if (file.empty() || !moveAside(file) || tryOpen(file) != SQLITE_OK) {
        openMemory();
        losesProgress_ = true;
    }
}

// True when the caller should retry on the fresh database that replaced a damaged one.
bool KeyValueStore::handleFailure(int rc, const char* what) {
    if (isCorruption(rc)) {
        moveAsideAndReopen();
        return true;
    }
    Log::error(std::string("store: cannot ") + what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    return false;
}

KeyValueStore::Entry KeyValueStore::read(const std::string& key, Kind kind) {
    std::lock_guard lock(mutex_);
    Entry entry;
    if (auto waiting = unwritten_.find(key); waiting != unwritten_.end() && waiting->second.kind == kind) {
        entry.found = true;
        entry.integer = waiting->second.integer;
        entry.real = waiting->second.real;
        entry.text = waiting->second.text;
        return entry;
    }
    for (int attempt = 0; attempt < 2 && db_; ++attempt) {
        Reused st(db_, select_, "SELECT kind, value FROM entries WHERE key = ?1");
        int rc = st.prepared();
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st.get());
        }
        if (rc == SQLITE_DONE) return entry;
        if (rc == SQLITE_ROW) {
            const int stored = sqlite3_column_int(st.get(), 0);
            if (stored != static_cast<int>(kind)) {
                warnWrongType(key, stored, kind);
                return entry;
            }
            int type = sqlite3_column_type(st.get(), 1);
            switch (kind) {
                case Kind::Integer:
                case Kind::Bool:
                    entry.found = type == SQLITE_INTEGER;
                    entry.integer = sqlite3_column_int64(st.get(), 1);
                    break;
                case Kind::Double:
                    entry.found = type == SQLITE_FLOAT || type == SQLITE_INTEGER;
                    entry.real = sqlite3_column_double(st.get(), 1);
                    break;
                case Kind::Text: {
                    entry.found = type == SQLITE_TEXT;
                    const unsigned char* text = sqlite3_column_text(st.get(), 1);
                    if (text) entry.text.assign(reinterpret_cast<const char*>(text),
                                                static_cast<size_t>(sqlite3_column_bytes(st.get(), 1)));
                    break;
                }
            }
            return entry;
        }
        if (!handleFailure(rc, "read from the store")) return entry;
    }
    return entry;
}

// A key read as another type than it was written with is a mistake in the game's code (the
// chips written as a double, read as an integer): say so, once, rather than silently hand out
// the default on every read.
void KeyValueStore::warnWrongType(const std::string& key, int stored, Kind asked) {
    if (!warned_.emplace(key, asked).second) return;
    Log::warn("store: \"" + key + "\" holds " + kindName(stored) + " but was read as " +
              kindName(static_cast<int>(asked)) + "; giving the default");
}

int KeyValueStore::insertRow(const std::string& key, const Value& value) {
    for (int attempt = 0; attempt < 2 && db_; ++attempt) {
        Reused st(db_, insert_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES (?1, ?2, ?3)");
        int rc = st.prepared();
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(st.get(), 2, static_cast<int>(value.kind));
            switch (value.kind) {
                case Kind::Integer:
                case Kind::Bool: sqlite3_bind_int64(st.get(), 3, value.integer); break;
                case Kind::Double: sqlite3_bind_double(st.get(), 3, value.real); break;
                case Kind::Text:
                    sqlite3_bind_text(st.get(), 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
                    break;
            }
            rc = sqlite3_step(st.get());
        }
        if (rc == SQLITE_DONE || !isCorruption(rc)) return rc;
        moveAsideAndReopen();
    }
    return SQLITE_CANTOPEN;
}

void KeyValueStore::write(const std::string& key, const Value& value) {
    std::lock_guard lock(mutex_);
    if (!db_) return;
    if (batchDepth_ == 0 && !unwritten_.empty()) {
        // The disk refused earlier values: this one joins them and they are tried together.
        unwritten_[key] = value;
        writeUnwritten();
        return;
    }
    if (batchDepth_ > 0) batchWrites_[key] = value;
    // After a failure in a batch the rest of it stays off the disk too (SQLite may have ended the
    // transaction, and a write now would be durable on its own).
    if (batchFailed_) {
        unwritten_[key] = value;
        return;
    }
    const int rc = insertRow(key, value);
    if (rc == SQLITE_DONE) {
        unwritten_.erase(key);
        return;
    }
    if (!db_) return;
    unwritten_[key] = value;
    if (batchDepth_ > 0) batchFailed_ = true;
    noteWriteFailure(sqlite3_errmsg(db_));
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    Entry e = read(key, Kind::Integer);
    if (!e.found || e.integer < std::numeric_limits<int>::min() || e.integer > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(e.integer);
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) {
    Entry e = read(key, Kind::Double);
    return e.found ? e.real : defaultValue;
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) {
    Entry e = read(key, Kind::Double);
    return e.found ? static_cast<float>(e.real) : defaultValue;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    Entry e = read(key, Kind::Bool);
    return e.found ? e.integer != 0 : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    Entry e = read(key, Kind::Text);
    return e.found ? e.text : defaultValue;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    write(key, Value{Kind::Integer, value, 0.0, {}});
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) { write(key, Value{Kind::Double, 0, value, {}}); }

void KeyValueStore::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    write(key, Value{Kind::Bool, value ? 1 : 0, 0.0, {}});
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    write(key, Value{Kind::Text, 0, 0.0, value});
}

}  // namespace eng
