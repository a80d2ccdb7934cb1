/*
 * Funnels every message through write(), which under one mutex hands it to the installed sink or,
 * without one, prints it to stderr behind a level prefix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
// Built on first use, so static initialisers elsewhere can already log.
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "";
        case Log::Level::Warn: return "warning: ";
        case Log::Level::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::info(const std::string& message) { write(Level::Info, message); }
void Log::warn(const std::string& message) { write(Level::Warn, message); }
void Log::error(const std::string& message) { write(Level::Error, message); }

void Log::write(Level level, const std::string& message) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        // The sink runs with the mutex held, so it must not log or call setSink(): std::mutex is
        // not recursive.
        sink()(level, message);
        return;
    }
    std::fprintf(stderr, "%s%s\n", prefix(level), message.c_str());
}

void Log::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

void log(const std::string& message) { Log::info(message); }

}  // namespace eng
