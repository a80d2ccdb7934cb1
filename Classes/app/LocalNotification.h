#pragma once

#include <string>

// Schedules and cancels the local reminders through the host's activity.
class LocalNotification {
public:
    static void show(const std::string& message, int interval, int tag);
    static void cancel(int tag);
};
