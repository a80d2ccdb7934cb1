/*
 * Writes each overridden report into calls as a line of text, then hands most of them on to
 * InstantTable, which carries the match forward. The line is added before the call goes on, so
 * reports made from within it come later in the log.
 */
#include "support/HeadlessTable.h"

// HeadlessSeats is the first base, so the seats exist before InstantTable receives their
// addresses; they can be attached only afterwards, once game is there.
HeadlessTable::HeadlessTable(TestSeat::Mode mode, std::uint32_t seed)
    : HeadlessSeats(mode, seed), InstantTable({&seat0, &seat1, &seat2}) {
    seat0.attach(game.get());
    seat1.attach(game.get());
    seat2.attach(game.get());
}

HeadlessTable::HeadlessTable(const std::array<Player*, 3>& computerSeats)
    : HeadlessSeats(TestSeat::Mode::FirstLegal, 1), InstantTable(computerSeats) {}

void HeadlessTable::botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool restoring) {
    calls.push_back("botPlayedCard " + std::to_string(seat) + " " + card->printCard() + " " +
                    std::to_string(trickNumber) + (restoring ? " restoring" : ""));
    InstantTable::botPlayedCard(seat, player, card, trickNumber, restoring);
}

void HeadlessTable::printDeck(bool, bool) { calls.emplace_back("printDeck"); }

void HeadlessTable::roundEnded() {
    calls.emplace_back("roundEnded");
    InstantTable::roundEnded();
}

void HeadlessTable::MakeCardsMoveAvailable(bool idle) {
    calls.push_back(std::string("MakeCardsMoveAvailable ") + (idle ? "true" : "false"));
    InstantTable::MakeCardsMoveAvailable(idle);
}

// Logged only, not passed on; to_string() writes six decimals, so a delay of 0.5 reads "0.500000".
void HeadlessTable::PlaceCardsWhenNewOrientation(float delay) {
    calls.push_back("PlaceCardsWhenNewOrientation " + std::to_string(delay));
}

void HeadlessTable::getReadyForPlayer(bool turn) {
    calls.push_back(std::string("getReadyForPlayer ") + (turn ? "true" : "false"));
    InstantTable::getReadyForPlayer(turn);
}

void HeadlessTable::setPlayerShadow(int seat, bool shadow) {
    calls.push_back("setPlayerShadow " + std::to_string(seat) + (shadow ? " true" : " false"));
}
