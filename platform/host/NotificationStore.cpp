/*
 * Holds the reminders in memory and mirrors them to a JSON array. schedule() and cancel() edit the
 * list and go through changed(), which marks it unsaved and posts a flush to the engine's task
 * queue; the first flush of a batch writes the whole list and the others find nothing to do. The
 * destructor flushes too, so a change made just before the end does not wait for a frame that may
 * not come.
 */
#include "host/NotificationStore.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/FileUtils.h"

namespace host {

NotificationStore::NotificationStore(std::string path) : path_(std::move(path)) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // A missing file is not damage: the list just starts empty, with no warning.
    if (!std::filesystem::exists(path_)) return;
    const std::string text = files->getStringFromFile(path_);
    rapidjson::Document doc;
    // Without recursion: a file nested deeper than any list of reminders cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    bool ok = !doc.HasParseError() && doc.IsArray();
    if (ok) {
        for (const auto& r : doc.GetArray()) {
            if (!r.IsObject() || !r.HasMember("id") || !r["id"].IsInt() || !r.HasMember("text") ||
                !r["text"].IsString() || !r.HasMember("due") || !r["due"].IsInt64()) {
                // One bad entry rejects the whole file, including the entries already read, which
                // are cleared below.
                ok = false;
                break;
            }
            reminders_.push_back({r["id"].GetInt(), r["text"].GetString(), r["due"].GetInt64()});
        }
    }
    if (!ok) {
        reminders_.clear();
        std::error_code ec;
        // Moved away before a later save would overwrite it; the error code keeps a failed rename
        // from throwing.
        std::filesystem::rename(path_, path_ + ".damaged", ec);
        eng::Log::warn("notifications: " + path_ + " is damaged; kept as " + path_ + ".damaged, starting empty");
    }
}

NotificationStore::~NotificationStore() { flush(); }

void NotificationStore::schedule(int id, const std::string& text, int delaySeconds, std::time_t now) {
    std::erase_if(reminders_, [id](const Reminder& r) { return r.id == id; });
    // The sum is taken in long long: a now of 1000 and a delay of 60 give a due time of 1060.
    reminders_.push_back({id, text, static_cast<long long>(now) + delaySeconds});
    changed();
}

void NotificationStore::cancel(int id) {
    // An unknown id changes nothing and so causes no write.
    if (std::erase_if(reminders_, [id](const Reminder& r) { return r.id == id; }) > 0) changed();
}

void NotificationStore::changed() {
    unsaved_ = true;
    eng::Director::getInstance()->getScheduler()->getTaskQueue().post(
        [store = std::weak_ptr<NotificationStore*>(self_)] {
            if (const auto alive = store.lock()) (*alive)->flush();
        });
}

void NotificationStore::flush() {
    if (!unsaved_) return;
    unsaved_ = false;
    save();
}

void NotificationStore::save() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.StartArray();
    for (const Reminder& r : reminders_) {
        w.StartObject();
        w.Key("id");
        w.Int(r.id);
        w.Key("text");
        w.String(r.text.c_str(), static_cast<rapidjson::SizeType>(r.text.size()));
        w.Key("due");
        w.Int64(r.due);
        w.EndObject();
    }
    w.EndArray();
    if (!eng::FileUtils::getInstance()->writeStringToFile(buffer.GetString(), path_))
        eng::Log::warn("notifications: cannot write " + path_);
}

}  // namespace host
