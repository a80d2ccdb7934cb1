// The match's part of the saved game: the members Game writes beside the table's own, the
// restoring constructor that reads them back, and the check that a restored match can be played.
// Reading never fails (see SavedJson); a body that reads into an impossible match is refused by
// restoreProblem(), so a damaged or hostile file never puts a card in two places.

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Common/SavedJson.h"
#include "Common/stringhelper.h"
#include "cards/CardQueries.h"
#include "cards/Game.h"

namespace {

using Value = rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

Value cardList(const std::vector<Card*>& cards, Allocator& allocator) {
    Value list(rapidjson::kArrayType);
    for (const Card* card : cards) {
        Value object(rapidjson::kObjectType);
        card->save(object, allocator);
        list.PushBack(object, allocator);
    }
    return list;
}

bool validCard(const Card* c) {
    const int s = c->getSuitInt();
    const int v = c->getValueInt();
    return s >= 0 && s <= 3 && v >= 0 && v <= 12;
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// Identities are 16 characters; a longer one is not ours.
constexpr rapidjson::SizeType kMatchIdLimit = 64;

}  // namespace

Game::Game(Deck* matchDeck, Player* seat0, Player* seat1, Player* seat2, Player* seat3, BotDelegate* botDelegate,
           const rapidjson::Value& saved)
    : Game(matchDeck, seat0, seat1, seat2, seat3, botDelegate) {
    restoreFrom(saved);
}

void Game::save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const {
    object.AddMember("fp", firstPlayer, allocator);
    object.AddMember("tcp", twoOfClubsPlayed, allocator);
    object.AddMember("hhb", heartsBroken, allocator);
    object.AddMember("hjd", jackOfDiamondsPlayed, allocator);
    object.AddMember("rn", trickNumber, allocator);
    object.AddMember("pn", cardsInTrick, allocator);
    object.AddMember("do", throwCount, allocator);
    object.AddMember("pcw", passDirection, allocator);
    object.AddMember("sn", handsDealt, allocator);
    object.AddMember("bdhhb", delegate->heartsBrokenPending, allocator);
    object.AddMember("bdhhbo", delegate->heartsBrokenOnce, allocator);
    object.AddMember("bdhjd", delegate->jackOfDiamondsPending, allocator);
    object.AddMember("sair", aiStatsRound, allocator);
    object.AddMember("saig", aiStatsGame, allocator);
    object.AddMember("aaip", allowedPlays, allocator);
    object.AddMember("isain", useNewNetwork, allocator);
    object.AddMember("uaids", useDefensiveNetwork, allocator);
    object.AddMember("strt", strategy, allocator);
    static const char* const tookKeys[4] = {"pp0", "pp1", "pp2", "pp3"};
    for (int i = 0; i < 4; ++i) {
        const bool took = i < static_cast<int>(tookPoints.size()) && tookPoints[static_cast<std::size_t>(i)];
        object.AddMember(rapidjson::StringRef(tookKeys[i]), took, allocator);
    }
    object.AddMember("si", suspectedShooter, allocator);
    object.AddMember("d1", defendingSeat1, allocator);
    object.AddMember("d2", defendingSeat2, allocator);
    object.AddMember("cr", cardList(trick, allocator), allocator);

    Value records(rapidjson::kArrayType);
    for (const auto& round : rounds) {
        Value record(rapidjson::kObjectType);
        record.AddMember("rpfp", round->firstPlayer, allocator);
        record.AddMember("rpta", round->taker, allocator);
        record.AddMember("rphand", cardList(round->cards, allocator), allocator);
        records.PushBack(record, allocator);
    }
    object.AddMember("rouplayed", records, allocator);

    static const char* const pointKeys[4] = {"ps0", "ps1", "ps2", "ps3"};
    for (int i = 0; i < 4; ++i) {
        const int points = i < static_cast<int>(handPoints.size()) ? handPoints[static_cast<std::size_t>(i)] : 0;
        object.AddMember(rapidjson::StringRef(pointKeys[i]), points, allocator);
    }
    Value deals(rapidjson::kArrayType);
    static const char* const dealKeys[4] = {"psa0", "psa1", "psa2", "psa3"};
    for (const std::vector<int>& deal : handHistory) {
        Value entry(rapidjson::kObjectType);
        for (int i = 0; i < 4 && i < static_cast<int>(deal.size()); ++i)
            entry.AddMember(rapidjson::StringRef(dealKeys[i]), deal[static_cast<std::size_t>(i)], allocator);
        deals.PushBack(entry, allocator);
    }
    object.AddMember("psa", deals, allocator);
    Value moons(rapidjson::kArrayType);
    for (int shooter : moonShooters) {
        Value entry(rapidjson::kObjectType);
        entry.AddMember("pms0", shooter, allocator);
        moons.PushBack(entry, allocator);
    }
    object.AddMember("pms", moons, allocator);

    const bool anyNetwork = std::any_of(players.begin(), players.end(), [](const Player* p) { return p->usesNetwork; });
    object.AddMember("aiai", anyNetwork, allocator);

    Value seats(rapidjson::kArrayType);
    for (const Player* player : players) {
        Value seat(rapidjson::kObjectType);
        seat.AddMember("n", Value(player->getName().c_str(), allocator), allocator);
        seat.AddMember("p", player->points, allocator);
        seat.AddMember("i", player->usesNetwork, allocator);
        seat.AddMember("l", player->strength, allocator);
        seat.AddMember("pt", player->playType, allocator);
        seat.AddMember("apt", player->allowedPlays, allocator);
        seat.AddMember("hand", cardList(player->hand, allocator), allocator);
        seats.PushBack(seat, allocator);
    }
    object.AddMember("playerOrder", seats, allocator);

    Value played(rapidjson::kObjectType);
    played.AddMember("allCards", cardList(deck->cards, allocator), allocator);
    played.AddMember("invertDeck", cardList(deck->dealtCards, allocator), allocator);
    played.AddMember("initCounter", deck->initCounter, allocator);
    object.AddMember("cardsPlayed", played, allocator);
    object.AddMember("mid", Value(matchId.c_str(), allocator), allocator);
}

void Game::restoreFrom(const rapidjson::Value& saved) {
    using J = SavedJson;
    // The constructor has reset the match; what the save holds goes on top (older saves have no
    // point takers: nobody has taken points).
    rules = RuleOptions::fromSettings();
    tookPoints.assign(kSeats, false);

    // A save from before matches had an identity keeps the fresh one the constructor drew.
    if (const Value* id = saved.IsObject() && saved.HasMember("mid") ? &saved["mid"] : nullptr;
        id && id->IsString() && id->GetStringLength() > 0 && id->GetStringLength() <= kMatchIdLimit)
        matchId = id->GetString();
    firstPlayer = J::intOf(saved, "fp");
    twoOfClubsPlayed = J::boolOf(saved, "tcp");
    heartsBroken = J::boolOf(saved, "hhb");
    jackOfDiamondsPlayed = J::boolOf(saved, "hjd");
    delegate->heartsBrokenPending = J::boolOf(saved, "bdhhb");
    delegate->heartsBrokenOnce = J::boolOf(saved, "bdhhbo");
    delegate->jackOfDiamondsPending = J::boolOf(saved, "bdhjd");
    handsDealt = J::intOf(saved, "sn");
    trickNumber = J::intOf(saved, "rn");
    cardsInTrick = J::intOf(saved, "pn");
    throwCount = J::intOf(saved, "do");
    passDirection = J::intOf(saved, "pcw");

    if (J::has(saved, "sair")) {
        aiStatsRound = J::boolOf(saved, "sair");
        aiStatsGame = J::boolOf(saved, "saig");
        allowedPlays = J::intOf(saved, "aaip");
    }
    if (J::has(saved, "isain")) {
        useNewNetwork = J::boolOf(saved, "isain");
        useDefensiveNetwork = J::boolOf(saved, "uaids");
    }
    if (J::has(saved, "strt")) {
        strategy = J::intOf(saved, "strt");
        tookPoints = {J::boolOf(saved, "pp0"), J::boolOf(saved, "pp1"), J::boolOf(saved, "pp2"), J::boolOf(saved, "pp3")};
        suspectedShooter = J::intOf(saved, "si");
        defendingSeat1 = J::intOf(saved, "d1");
        defendingSeat2 = J::intOf(saved, "d2");
    }
    handPoints = {J::intOf(saved, "ps0"), J::intOf(saved, "ps1"), J::intOf(saved, "ps2"), J::intOf(saved, "ps3")};
    for (const Value& deal : J::arrayOf(saved, "psa").GetArray())
        handHistory.push_back({J::intOf(deal, "psa0"), J::intOf(deal, "psa1"), J::intOf(deal, "psa2"), J::intOf(deal, "psa3")});
    for (const Value& moon : J::arrayOf(saved, "pms").GetArray()) moonShooters.push_back(J::intOf(moon, "pms0"));
    // Older saves lack the moon list: the entries present belong to the most recent deals.
    while (moonShooters.size() < handHistory.size()) moonShooters.insert(moonShooters.begin(), -1);

    // The deck's lists first: the hands and the trick look their cards up in them.
    const Value& played = J::objectOf(saved, "cardsPlayed");
    deck->cards.clear();
    for (const Value& card : J::arrayOf(played, "allCards").GetArray()) deck->cards.push_back(deck->makeCard(card));
    deck->dealtCards.clear();
    for (const Value& card : J::arrayOf(played, "invertDeck").GetArray())
        deck->dealtCards.push_back(deck->makeCard(card));
    deck->initCounter = J::boolOf(played, "initCounter");

    const auto& seats = J::arrayOf(saved, "playerOrder").GetArray();
    // Four seats: further entries are ignored.
    for (rapidjson::SizeType i = 0; i < seats.Size() && i < kSeats; ++i) {
        const Value& seat = seats[i];
        Player* player = players[i];
        // The file is outside input: a name the player could not have typed is cut to one they could.
        if (seat.IsObject() && seat.HasMember("n") && seat["n"].IsString())
            player->name = stringhelper::cleanName(std::string(seat["n"].GetString(), seat["n"].GetStringLength()));
        player->points = J::intOf(seat, "p");
        if (J::has(seat, "i")) {
            player->usesNetwork = false;
            player->strength = J::intOf(seat, "l");
        }
        if (J::has(seat, "pt")) {
            player->playType = J::intOf(seat, "pt");
            player->allowedPlays = J::intOf(seat, "apt");
        }
        player->clearHand();
        for (const Value& card : J::arrayOf(seat, "hand").GetArray()) {
            if (Card* own = deck->drawCard(card, true))
                player->addToHand(own);
            else
                ++unmatchedRestoredCards_;
        }
    }
    for (const Value& card : J::arrayOf(saved, "cr").GetArray()) {
        if (Card* own = deck->drawCard(card, false))
            trick.push_back(own);
        else
            ++unmatchedRestoredCards_;
    }
    for (const Value& record : J::arrayOf(saved, "rouplayed").GetArray()) {
        auto round = std::make_unique<Round>();
        round->firstPlayer = J::intOf(record, "rpfp");
        round->taker = J::intOf(record, "rpta");
        for (const Value& card : J::arrayOf(record, "rphand").GetArray()) round->cards.push_back(deck->makeCard(card));
        rounds.push_back(std::move(round));
    }
}

std::string Game::restoreProblem() const {
    if (unmatchedRestoredCards_ > 0) return "a saved hand or trick card is not in the deck";

    // The 52 cards, each once, between the played pile and the dealt cards.
    std::set<int> seen;
    for (const auto* list : {&deck->cards, &deck->dealtCards}) {
        for (const Card* c : *list) {
            if (!validCard(c) || !inRange(c->playerIndex, 0, 3)) return "a card out of range";
            if (!seen.insert(CardQueries::keyOf(c)).second) return "a card is held twice";
        }
    }
    if (seen.size() != 52) return "the deck does not hold 52 cards";

    // The hands hold exactly the dealt cards, each in one hand.
    std::set<const Card*> inHands;
    std::size_t held = 0;
    for (const Player* player : players) {
        for (const Card* c : player->hand) {
            if (!inHands.insert(c).second) return "a card is in two hands";
            if (!inRange(c->handIndex, 0, 12)) return "a hand position out of range";
            if (std::find(deck->dealtCards.begin(), deck->dealtCards.end(), c) == deck->dealtCards.end())
                return "a hand holds a card that was not dealt";
        }
        held += player->hand.size();
    }
    if (held != deck->dealtCards.size()) return "dealt cards are missing from the hands";

    // The trick is the tail of the played pile.
    const std::size_t n = trick.size();
    if (n > 4 || n > deck->cards.size()) return "the trick holds more than four cards";
    if (!std::equal(trick.rbegin(), trick.rend(), deck->cards.rbegin())) return "the trick is not the last cards played";

    if (!inRange(firstPlayer, 0, 3) || !inRange(suspectedShooter, 0, 3) || !inRange(defendingSeat1, 0, 2) ||
        !inRange(defendingSeat2, 0, 2))
        return "a seat out of range";
    if (!inRange(cardsInTrick, -1, 3) || !inRange(trickNumber, 0, 14) || !inRange(passDirection, 0, 3) ||
        !inRange(strategy, GameStrategy::Normal, GameStrategy::Defend) || handsDealt < 0 || throwCount < 0)
        return "a counter out of range";
    for (const auto& round : rounds) {
        if (round->cards.size() != 4 || !inRange(round->firstPlayer, 0, 3) || !inRange(round->taker, 0, 3) ||
            !std::all_of(round->cards.begin(), round->cards.end(), validCard))
            return "a recorded trick is malformed";
    }
    for (int shooter : moonShooters)
        if (!inRange(shooter, -1, 3)) return "a moon shooter out of range";
    // No deal gives a seat more than 26 points or takes more than 36 off (a moon shot counted
    // against the shooter, with the Jack of Diamonds): far beyond that the file is no match, and
    // the totals the table adds up would overflow.
    constexpr int kDealPoints = 100;
    const auto plausible = [](int points) { return inRange(points, -kDealPoints, kDealPoints); };
    if (!std::all_of(handPoints.begin(), handPoints.end(), plausible)) return "a deal's points out of range";
    for (const auto& deal : handHistory)
        if (!std::all_of(deal.begin(), deal.end(), plausible)) return "a deal's points out of range";
    const long long seatLimit = static_cast<long long>(kDealPoints) * static_cast<long long>(handHistory.size() + 1);
    for (const Player* player : players)
        if (std::llabs(player->points) > seatLimit) return "a seat's points out of range";

    // Every seat can follow the turn order: those that played to the open trick hold one card
    // fewer than the others; with the pile complete nobody holds anything.
    const std::size_t pile = deck->cards.size();
    if (pile == 52) {
        if (held != 0) return "cards are held after the deal";
        return (trickNumber >= 13 && (n == 0 || n == 4)) ? "" : "a finished deal with an open trick";
    }
    if ((pile - n) % 4 != 0) return "the played pile does not fit the tricks";
    const bool dealtNotStarted = trickNumber == 0 && pile == 0;
    if (!dealtNotStarted && trickNumber != static_cast<int>((pile - n) / 4) + 1)
        return "the trick number does not fit the cards played";
    const std::size_t full = 13 - (pile - n) / 4;
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool playedToTrick = static_cast<std::size_t>(seatAt(seat - firstPlayer)) < n;
        if (players[static_cast<std::size_t>(seat)]->hand.size() != full - (playedToTrick ? 1 : 0))
            return "the hands do not fit the turn order";
    }
    // Whoever is to play must hold a card the rules allow, or the table waits for one that never
    // comes (a "two of clubs played" flag that does not fit the cards, say).
    if (trickNumber >= 1 && n < 4) {
        const int seat = seatAt(firstPlayer + static_cast<int>(n));
        const auto& hand = players[static_cast<std::size_t>(seat)]->hand;
        if (std::none_of(hand.begin(), hand.end(), [&](const Card* c) { return allowedNow(c, seat, true); }))
            return "the seat to play holds no card it may play";
    }
    return "";
}
