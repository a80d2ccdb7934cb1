#pragma once
// The desktop's analytics adapter: every event and screen view becomes one JSON line in
// "analytics.jsonl" in the writable directory, kept below a size bound by dropping the oldest
// half of the lines when it would be passed.

#include <cstddef>
#include <string>

namespace host {

/// Appends analytics records to a bounded JSON-lines file (engine thread).
class AnalyticsLog {
public:
    static constexpr std::size_t kDefaultLimit = 1u << 20;

    /// `path` is the full file path; `verbose` also prints each line to standard output.
    AnalyticsLog(std::string path, bool verbose, std::size_t limitBytes = kDefaultLimit);

    void logEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                  int firstUse, int level, int secondValue);
    void logScreen(const std::string& name);
    /// A free-form record of what the host did for the game (e.g. an address it opened).
    void logHostAction(const std::string& action, const std::string& detail);

    const std::string& path() const { return path_; }

private:
    void append(const std::string& line);
    // Keeps the newer half of the lines when the file is too large.
    void trim();

    std::string path_;
    bool verbose_;
    std::size_t limit_;
};

}  // namespace host
