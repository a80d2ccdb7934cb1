#pragma once
// The engine's console log. Lines go to stderr; tests can install a sink to see them.

#include <functional>
#include <string>

namespace eng {

/// Console log with three levels and a replaceable sink.
class Log {
public:
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void info(const std::string& message);
    static void warn(const std::string& message);
    static void error(const std::string& message);
    static void write(Level level, const std::string& message);
    /// Replaces the output (an empty sink restores stderr).
    static void setSink(Sink sink);
};

/// Shorthand for Log::info.
void log(const std::string& message);

}  // namespace eng
