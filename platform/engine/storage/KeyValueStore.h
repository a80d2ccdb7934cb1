#pragma once
// The persistent key-value store the game keeps its profile, options and progress in.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// Typed, write-through key-value entries in one SQLite table. Every setter is durable when it
/// returns; reading a missing key gives the caller's default.
///
/// One type per key: a key keeps the type it was written with everywhere in the game (floats
/// and doubles count as one). A read of another type gives the default and logs a warning,
/// once per key and type; writing another type replaces the entry with the new type.
class KeyValueStore {
public:
    /// The process-wide store; opened on first use in the writable directory.
    static KeyValueStore* getInstance();

    /// Reopens the shared store on a database file, or on the store's file inside a directory
    /// (a path ending in "/" or naming an existing directory). False when it cannot be opened;
    /// the store then runs in memory so that the game keeps working.
    static bool openAt(const std::string& path);
    /// Reopens the shared store as a fresh in-memory database (tests).
    static void openInMemory();
    /// The file name the store uses inside a directory.
    static const char* fileName() { return "hearts.sqlite"; }

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    /// Floats share the 64-bit double entry, so a value written as a float reads back as a
    /// double exactly.
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setIntegerForKey(const std::string& key, int value);
    void setDoubleForKey(const std::string& key, double value);
    void setFloatForKey(const std::string& key, float value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Kept for callers written against a buffered store: every set is already durable.
    void flush() {}

    /// Writes between beginBatch and commitBatch reach the disk together, durable when
    /// commitBatch returns (the chips and what they bought): a crash in between leaves none of
    /// them. Batches nest; only the outermost commit writes. Reads inside a batch see its writes.
    void beginBatch();
    void commitBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    /// A batch of the shared store for the scope it lives in: begun when made, committed when it
    /// goes, on every way out of the scope.
    class Batch {
    public:
        Batch() : store_(getInstance()) { store_->beginBatch(); }
        ~Batch() { store_->commitBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore* store_;
    };

    /// The database file in use; empty in memory.
    const std::string& getPath() const { return path_; }
    bool isInMemory() const { return path_.empty(); }

    /// Values that could not be written (a full disk, say). Reads see them, and every later
    /// write, batch and writeUnwritten() tries them again, so progress made while the disk was
    /// full is kept once it has room. Only the first failure of a run of failures is logged.
    bool hasUnwrittenValues();
    /// Tries the unwritten values again, in one batch; true when none are left.
    bool writeUnwritten();
    /// The store could not open a file it may write (read-only, unusable location) and keeps
    /// this run's values in memory. False for a store opened in memory on purpose.
    bool losesProgress();
    /// Where a damaged store file was moved this time the store was opened; empty when it was not.
    std::string movedAsideTo();
    /// Test seam: while set, every write fails as on a disk that refuses it.
    void refuseWrites(bool refuse);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

private:
    enum class Kind : int { Integer = 1, Double = 2, Bool = 3, Text = 4 };

    KeyValueStore() = default;
    static KeyValueStore& shared();

    bool open(const std::string& file);
    int tryOpen(const std::string& file);
    int openReadOnlyCopy(const std::string& file);
    bool moveAside(const std::string& file);
    void openMemory();
    int prepareSchema();
    void close();
    void moveAsideAndReopen();
    bool handleFailure(int rc, const char* what);

    struct Entry {
        bool found = false;
        int64_t integer = 0;
        double real = 0.0;
        std::string text;
    };
    Entry read(const std::string& key, Kind kind);
    void warnWrongType(const std::string& key, int stored, Kind asked);
    // A value as written, kept to be written again when the write failed.
    struct Value {
        Kind kind = Kind::Integer;
        int64_t integer = 0;
        double real = 0.0;
        std::string text;
    };
    void write(const std::string& key, const Value& value);
    int insertRow(const std::string& key, const Value& value);
    void noteWriteFailure(const std::string& why);

    std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
    // The read and the write statement of db_, prepared on first use (see Reused).
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    std::string path_;
    bool opened_ = false;
    int batchDepth_ = 0;
    std::set<std::pair<std::string, Kind>> warned_;
    std::map<std::string, Value> unwritten_;
    // What the open batch wrote, to keep as unwritten when its commit fails.
    std::map<std::string, Value> batchWrites_;
    bool failing_ = false;
    bool batchFailed_ = false;
    bool losesProgress_ = false;
    std::string movedAsideTo_;
};

}  // namespace eng
