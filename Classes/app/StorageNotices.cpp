/*
 * Gathers storage troubles as flags and shows them to the player one at a time. Reporting only
 * raises a flag; the poll, run every second once watching starts, adds the store's own troubles
 * and hands the first waiting text to the presenter. One static record holds the presenter and
 * both sets of flags, so a notice that was shown stays quiet until a reset.
 */
#include "app/StorageNotices.h"

#include <array>

#include "app/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Must match the number of Notice values: each one is used directly as an index into the arrays
// below.
constexpr std::size_t kNoticeCount = 4;

struct Record {
    StorageNotices::Presenter presenter;
    std::array<bool, kNoticeCount> reported{};
    std::array<bool, kNoticeCount> shown{};
};

Record& record() {
    static Record r;
    return r;
}

std::size_t slot(StorageNotices::Notice notice) { return static_cast<std::size_t>(notice); }

const char* textKey(StorageNotices::Notice notice) {
    switch (notice) {
        case StorageNotices::Notice::ProfileNotKept: return "STORAGE_PROFILE_NOT_KEPT";
        case StorageNotices::Notice::ProfileMovedAside: return "STORAGE_PROFILE_MOVED_ASIDE";
        case StorageNotices::Notice::MatchNotSaved: return "STORAGE_MATCH_NOT_SAVED";
        case StorageNotices::Notice::MatchSetAside: return "STORAGE_MATCH_SET_ASIDE";
    }
    return "";
}

void report(StorageNotices::Notice notice) { record().reported[slot(notice)] = true; }

}  // namespace

void StorageNotices::setPresenter(Presenter presenter) { record().presenter = std::move(presenter); }

void StorageNotices::savedMatchSetAside(const std::string& problem, const std::string& copy) {
    eng::Log::warn("saved game: cannot resume it (" + problem + ")" +
                   (copy.empty() ? std::string("; no copy could be kept") : "; kept it as " + copy));
    report(Notice::MatchSetAside);
}

void StorageNotices::savedMatchNotWritten() { report(Notice::MatchNotSaved); }

void StorageNotices::poll() {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // Space may have come back since the last write; what the run earned meanwhile goes in now.
    if (store->hasUnwrittenValues() && !store->writeUnwritten()) report(Notice::ProfileNotKept);
    // These conditions may hold on every poll; raising a flag again changes nothing, and the shown
    // flag prevents a second box.
    if (store->losesProgress()) report(Notice::ProfileNotKept);
    if (!store->movedAsideTo().empty()) report(Notice::ProfileMovedAside);

    Record& r = record();
    if (!r.presenter) return;
    for (std::size_t i = 0; i < kNoticeCount; ++i) {
        // Enum order decides who goes first: with ProfileNotKept (0) and MatchSetAside (3) both
        // waiting, 0 is shown now and 3 on a later poll.
        if (!r.reported[i] || r.shown[i]) continue;
        // When the presenter returns false the notice stays unshown, so the next poll tries it
        // again before those after it.
        if (r.presenter(Localization::localize(textKey(static_cast<Notice>(i))))) r.shown[i] = true;
        // One box at a time: the next waits for a later poll.
        return;
    }
}

void StorageNotices::watch() {
    // Only the address matters, as the identity under which the scheduler keeps this callback.
    static const char target = 0;
    eng::Director::getInstance()->getScheduler()->schedule([](float) { poll(); }, &target, 1.f, false,
                                                           "StorageNotices");
}

// The presenter stays installed; only the flags are cleared.
void StorageNotices::reset() {
    Record& r = record();
    r.reported.fill(false);
    r.shown.fill(false);
}
