#pragma once
// The desktop's local reminders: what the game scheduled and has not cancelled, kept in
// "notifications.json" in the writable directory as id, text and due time.

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace host {

/// Scheduled reminders (engine thread). The file is written once for the changes of an engine
/// frame: the game reschedules its reminders together, one call each.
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
    /// Writes what is still waiting.
    ~NotificationStore();
    NotificationStore(const NotificationStore&) = delete;
    NotificationStore& operator=(const NotificationStore&) = delete;

    /// Replaces any reminder with the same id.
    void schedule(int id, const std::string& text, int delaySeconds, std::time_t now = std::time(nullptr));
    void cancel(int id);
    const std::vector<Reminder>& reminders() const { return reminders_; }
    /// Writes the file now when a change is waiting; the engine's next frame does it otherwise.
    void flush();

private:
    void changed();
    void save() const;

    std::string path_;
    std::vector<Reminder> reminders_;
    bool unsaved_ = false;
    // What a waiting write holds on to, so that it does nothing once the store has gone.
    std::shared_ptr<NotificationStore*> self_ = std::make_shared<NotificationStore*>(this);
};

}  // namespace host
