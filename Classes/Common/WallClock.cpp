#include "Common/WallClock.h"

#include <cerrno>
#include <utility>

namespace {

std::function<std::time_t()>& source() {
    static std::function<std::time_t()> fn;
    return fn;
}

}  // namespace

std::time_t WallClock::now() { return source() ? source()() : std::time(nullptr); }

void WallClock::setSource(std::function<std::time_t()> fn) { source() = std::move(fn); }

std::tm WallClock::localTime(std::time_t moment) {
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

std::optional<std::time_t> WallClock::fromLocalTime(std::tm fields) {
    // Stored fields carry no daylight-saving flag; let the C library work it out.
    fields.tm_isdst = -1;
    errno = 0;
    const std::time_t moment = std::mktime(&fields);
    // -1 is also the last second before the epoch; only an error number tells them apart.
    if (moment == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return moment;
}
