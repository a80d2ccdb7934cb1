// The match in progress written to the saved game when it starts and when the application goes to
// the background, and put back on the table at the next start. The file holds the table's own members, the match
// body that Game writes, and the end marker the splash screen looks for. A restore believes nothing
// in the file: every member is read type-checked, and the match body goes through the match's own
// check before anything is laid out.
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "Common/Operations.h"
#include "Common/Fonts.h"
#include "app/SpriteSheets.h"
#include "Common/SavedJson.h"
#include "app/FileOperation.h"
#include "app/ScreenCatalogue.h"
#include "app/StorageNotices.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/MatchSettlement.h"
#include "engine/base/Log.h"
#include "table/GameSceneVexo.h"

namespace {

void logSaveEvent(int room, const char* action) {
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", action, settings->getLevelName(room), settings->level, -1);
}

}  // namespace

void GameSceneVexo::abandonRestore(const std::string& savedText, const std::string& problem) {
    logSaveEvent(room, "GAME_LOAD_SAVED_GAME_ERROR_HANDNONE");
    StorageNotices::savedMatchSetAside(problem, FileOperation::keepDamagedCopy(kSavedGame, savedText, true));
    restoreToTheMenu();
}

void GameSceneVexo::restoreToTheMenu() {
    Operations::ImageFileRemove("game-1.plist", this);
    Operations::ImageFileAdd("main.plist");
    leaveTable();
    phase_.releaseBusy();
    ScreenCatalogue::open("menu");
}

void GameSceneVexo::removeSavedGame() { FileOperation::writeToFile(kSavedGame, "{}", true); }

void GameSceneVexo::saveGame() {
    // Nothing keeps the save out, an ad on screen least of all: going to the background under an
    // ad would lose the match and its stake. The save runs to its end in this call, so no other
    // save or restore can meet it, and the ad's `busy` is left as it stands.
    logSaveEvent(room, "GAME_SAVE_GAME");
    // A new table still gliding in has taken its stake but not dealt yet: its match is dealt now,
    // so that the stake goes to disk with it (the window closed in that half second lost both).
    if (!game() && hearts && !phase_.resumeSaved()) dealFirstHand();
    if (!game()) {
        logSaveEvent(room, "GAME_SAVE_GAME_ROUND_NULL");
        return;
    }
    // The write replaces the file in one step; when it fails the previous file stays and the
    // save claims nothing.
    if (writeSavedGame())
        logSaveEvent(room, "GAME_SAVE_GAME_ENDED");
    else
        StorageNotices::savedMatchNotWritten();
}

bool GameSceneVexo::writeSavedGame() {
    rapidjson::Document doc;
    doc.SetObject();
    auto& allocator = doc.GetAllocator();
    doc.AddMember("gameIsInPassingCardsMode", phase_.passingPhase(), allocator);
    doc.AddMember("PassCardsPutBelow", passCardsPutBelow, allocator);
    for (int seat = 0; seat < 3; ++seat) {
        const std::string key = "botPlayerPictureIndexes" + std::to_string(seat);
        const auto i = static_cast<std::size_t>(seat);
        const int picture = i < botPictureIndexes.size() ? botPictureIndexes[i] : 0;
        doc.AddMember(rapidjson::Value(key.c_str(), allocator), rapidjson::Value(picture), allocator);
    }
    doc.AddMember("watchSeeLeft", watchSeeLeft, allocator);
    if (phase_.dealEndPending()) doc.AddMember("dealEndPending", true, allocator);
    if (missionLostPending) doc.AddMember("missionLostPending", true, allocator);
    game()->save(doc, allocator);
    doc.AddMember("endendend202", 1, allocator);
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    doc.Accept(writer);
    return FileOperation::writeToFile(kSavedGame, text.GetString(), true);
}

void GameSceneVexo::loadSavedGame(eng::Size size) {
    if (phase_.busy()) return;
    phase_.holdBusy();
    logSaveEvent(room, "GAME_LOAD_SAVED_GAME");
    rapidjson::Document doc;
    // Text that is no JSON, or JSON that is no object, restores as an empty object.
    const std::string savedText = FileOperation::readFromFile(kSavedGame, true);
    if (!SavedJson::parse(savedText, doc) || !doc.IsObject()) doc.SetObject();
    removeSavedGame();
    clearObjects();

    using J = SavedJson;
    for (int seat = 0; seat < 3; ++seat) {
        const std::string key = "botPlayerPictureIndexes" + std::to_string(seat);
        const auto i = static_cast<std::size_t>(seat);
        // An index outside the 33 avatars keeps the new table's shuffle.
        const int picture = J::intOf(doc, key.c_str());
        if (picture >= 0 && picture <= 32 && i < botPictureIndexes.size()) botPictureIndexes[i] = picture;
    }
    // Looked up by name: clang finds C++20's reversed != on rapidjson's member iterators ambiguous.
    const bool reviewSaved = J::has(doc, "watchSeeLeft") && doc["watchSeeLeft"].IsInt();
    watchSeeLeft = reviewSaved ? J::intOf(doc, "watchSeeLeft") : 1;
    if (watchSeeLeft >= 2) watchSeeLeft = 1;

    hearts->playTheGame(this, doc);
    if (handNoneError) {
        // The match body was refused: nothing of it is laid out.
        phase_.restoreOver();
        abandonRestore(savedText, "the match was refused");
        return;
    }
    Game& match = *game();
    const bool missionLost = J::boolOf(doc, "missionLostPending") && settings->missionMode;
    // The game stopped after this match's end was settled and before the saved game was cleared:
    // played on, the match would end and be settled a second time. A lost mission's choices come
    // after its settlement, and a restore shows them again.
    if (MatchSettlement::settledToTheEnd(match) && !missionLost) {
        eng::Log::warn("saved game: its match was settled before the game stopped; nothing to resume");
        phase_.restoreOver();
        restoreToTheMenu();
        return;
    }
    seatPlayerBoxes(size, Fonts::kRegular);
    for (int seat = 0; seat < 4; ++seat) setValueOfScoreForPlayer(seat);

    if (match.deck->cards.size() == 52 && match.trick.empty()) {
        // Every card has been played and collected. A deal whose record is missing ends as if its
        // last trick had just been collected; a recorded one runs the rest of its end on the table
        // when that was still pending, else the next deal starts.
        const bool recorded = match.handHistory.size() >= static_cast<std::size_t>(match.handsDealt);
        phase_.restoreOver();
        if (match.trickNumber == 13 || !recorded) {
            match.trickNumber = 14;
            spriteHided(nullptr);
        } else {
            match.dealRecorded = true;
            if (missionLost) {
                enter(TablePhase::MatchOver);
                openMissionButtons(false, true);
            } else if (J::boolOf(doc, "dealEndPending"))
                gameEnded(0);
            else
                startTheGame(false, size);
        }
        phase_.releaseBusy();
        return;
    }

    setRoundLabel();
    driver().reaimRestored();
    const bool passing = J::boolOf(doc, "gameIsInPassingCardsMode");
    const std::vector<Card*> open = match.trick;
    for (std::size_t i = 0; i < open.size(); ++i)
        botPlayedCard(open[i]->playerIndex, match.players[static_cast<std::size_t>(open[i]->playerIndex & 3)], open[i],
                      static_cast<int>(i), true);
    enter(TablePhase::Dealing, {passing});
    printDeck(passing, true);
    if (!passing) arrangePositionsAfterPlay(true, nullptr, nullptr);
    passCardsPutBelow = !J::has(doc, "PassCardsPutBelow") || J::boolOf(doc, "PassCardsPutBelow");
    // The restored hand "lands" at once, which ends the restore and moves the match on.
    spriteMoveFinished(nullptr);
    if (handNoneError) {
        abandonRestore(savedText, "a computer seat found no card to play");
        return;
    }
    logSaveEvent(room, "GAME_LOAD_SAVED_GAME_ENDED");
    phase_.releaseBusy();
}
