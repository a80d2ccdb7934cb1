/*
 * Turns each analytics call into one JSON object on a line of its own and appends it to a file.
 * The log methods build the record in a local buffer and hand the finished text to append, which
 * first calls trim if the new line would take the file past the limit. The file is opened anew for
 * each record, and a failed write becomes a logged warning that the caller does not see.
 */
#include "host/AnalyticsLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace host {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Leaves the object open: the caller adds its fields and must call EndObject before taking the
// text.
void beginRecord(JsonWriter& w, const char* kind) {
    w.StartObject();
    w.Key("time");
    w.Int64(static_cast<int64_t>(std::time(nullptr)));
    w.Key("kind");
    w.String(kind);
}

void field(JsonWriter& w, const char* key, const std::string& value) {
    w.Key(key);
    // The writer escapes line breaks inside the value, so a record cannot spill onto a second
    // line.
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void field(JsonWriter& w, const char* key, int value) {
    w.Key(key);
    w.Int(value);
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::string path, bool verbose, std::size_t limitBytes)
    : path_(std::move(path)), verbose_(verbose), limit_(limitBytes) {}

void AnalyticsLog::logEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value, int firstUse, int level, int secondValue) {
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    beginRecord(w, "event");
    field(w, "category", category);
    field(w, "action", action);
    field(w, "label", label);
    field(w, "value", value);
    field(w, "firstUse", firstUse);
    field(w, "level", level);
    field(w, "secondValue", secondValue);
    w.EndObject();
    append(buffer.GetString());
}

void AnalyticsLog::logScreen(const std::string& name) {
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    beginRecord(w, "screen");
    field(w, "name", name);
    w.EndObject();
    append(buffer.GetString());
}

void AnalyticsLog::logHostAction(const std::string& action, const std::string& detail) {
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    beginRecord(w, "host");
    field(w, "action", action);
    field(w, "detail", detail);
    w.EndObject();
    append(buffer.GetString());
}

void AnalyticsLog::append(const std::string& line) {
    if (verbose_) std::printf("analytics: %s\n", line.c_str());
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // The 1 is the line end. With a limit of 1000 and a file of 950 bytes, a 49-character line
    // still fits, while one of 50 trims first. If the size cannot be read, as before the first
    // record, the check is skipped.
    if (!ec && size + line.size() + 1 > limit_) trim();
    // Opened only after trim, which rewrites the same file. Append mode creates the file if it is
    // absent.
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) eng::Log::warn("analytics: cannot append to " + path_);
}

void AnalyticsLog::trim() {
    std::ifstream in(path_, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(std::move(l));
    std::ostringstream kept;
    // The division rounds down, so of 5 lines the first 2 go and the last 3 stay, in their order.
    for (std::size_t i = lines.size() / 2; i < lines.size(); ++i) kept << lines[i] << '\n';
    if (!eng::FileUtils::getInstance()->writeStringToFile(kept.str(), path_))
        eng::Log::warn("analytics: cannot shorten " + path_);
}

}  // namespace host
