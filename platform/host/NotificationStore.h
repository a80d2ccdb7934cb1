#pragma once
// The desktop's local reminders: what the game scheduled and has not cancelled, kept in
// "notifications.json" in the writable directory as id, text and due time.

#include <ctime>
#include <string>
#include <vector>

namespace host {

/// Scheduled reminders, written through to their file on every change (engine thread).
class NotificationStore {
public:
    /// One reminder; `due` in seconds since the epoch.
    struct Reminder {
        int id = 0;
        std::string text;
        long long due = 0;
    };

    /// Reads the file when there is one; a damaged file is moved aside and the list starts empty.
    explicit NotificationStore(std::string path);

    /// Replaces any reminder with the same id.
    void schedule(int id, const std::string& text, int delaySeconds, std::time_t now = std::time(nullptr));
    void cancel(int id);
    const std::vector<Reminder>& reminders() const { return reminders_; }

private:
    void save() const;

    std::string path_;
    std::vector<Reminder> reminders_;
};

}  // namespace host
