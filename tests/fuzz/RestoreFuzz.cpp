// Any text handed to the restore of a saved match: it must be refused or played on, never crash,
// and a match it accepts must play its deal to the end with every card in one place.

#include <cstddef>
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "Common/SavedJson.h"
#include "app/Settings.h"
#include "cards/Hearts.h"
#include "engine/base/Log.h"
#include "support/HeadlessTable.h"
#include "support/InMemoryProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static InMemoryProfile* profile = [] {
        eng::Log::setSink([](eng::Log::Level, const std::string&) {});
        return new InMemoryProfile();
    }();
    (void)profile;

    rapidjson::Document doc;
    if (!SavedJson::parse(std::string(reinterpret_cast<const char*>(data), size), doc)) return 0;

    HeadlessTable delegate;
    Hearts hearts;
    hearts.playTheGame(&delegate, doc);

    // Play an accepted match on, as the table does after a restore.
    HeadlessTable table;
    Deck deck;
    auto restored = std::make_unique<Game>(&deck, &table.seat0, &table.seat1, &table.seat2, &table.human, &table, doc);
    if (!restored->restoreProblem().empty()) return 0;
    table.game = std::move(restored);
    for (TestSeat* seat : {&table.seat0, &table.seat1, &table.seat2}) seat->attach(table.game.get());
    table.humanChooser = [](InstantTable& t) {
        for (int i = 0; i < t.human.handSize(); ++i)
            if (t.human.hand[static_cast<std::size_t>(i)]->playable) return i;
        return 0;
    };
    table.resumeRestored();
    table.run();
    return 0;
}
