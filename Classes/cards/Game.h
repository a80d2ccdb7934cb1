#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "cards/BotDelegate.h"
#include "cards/Card.h"
#include "cards/Deck.h"
#include "cards/Player.h"
#include "cards/Round.h"
#include "cards/RuleOptions.h"
#include "cards/EmbeddedModels.h"
#include "fdeep/model.h"

class Mission;

// Direction of a deal's passing: seat i passes to i + 1, i + 3 or i + 2 (mod 4), or nobody passes.
struct PassDirection {
    enum : int { Left = 0, Right = 1, Across = 2, Hold = 3 };
};

// The match model's own override of the computer seats' first card choice.
struct GameStrategy {
    enum : int { Normal = 1, Shoot = 2, Defend = 3 };
};

// One match of Hearts: seats 0..2 are computer players, seat 3 is the human. It draws nothing and
// owns no timer: the table drives it call by call and it reports back through the BotDelegate.
// The seats and the deck belong to the caller and must outlive the match.
class Game {
public:
    static constexpr int kSeats = 4;

    Game(Deck* deck, Player* seat0, Player* seat1, Player* seat2, Player* seat3, BotDelegate* delegate);
    // A match restored from the saved game: `saved` is the whole saved object, the match members
    // beside the table's own. Check restoreProblem() before playing on.
    Game(Deck* deck, Player* seat0, Player* seat1, Player* seat2, Player* seat3, BotDelegate* delegate,
         const rapidjson::Value& saved);
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Deal: keepState false starts a new deal; true deals again inside the current one, with new
    // cards or (replaySameHands) the hands recorded when the deal was first dealt.
    virtual void initNewGame(bool keepState, bool replaySameHands);
    virtual void checkHeartsOnly(int seat);
    virtual void printRound(int round);
    // Whether the seat may play the card now. checkOnly: the card is still in the hand and nothing
    // is recorded; otherwise the card has left the hand and its effects on the deal are recorded.
    virtual bool checkRound(Card* card, int seat, bool checkOnly);
    virtual int findTaker(int leader);
    virtual int calculatePoints();
    virtual void printPoints();
    virtual void printWinner();
    virtual void printTotalPoints();
    virtual void shotTheMoon();
    // Development loop: plays one whole match between the four computer seats in one call,
    // without passing and without the table (see SelfPlayStatistics).
    virtual void playNewGameOldFashion();
    virtual void playNewGame();

    void InitializeInstanceFields();

    // Appends the match members to the saved game object.
    void save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;
    // Why the restored match cannot be played on (cards held twice or not at all, a trick that is
    // not the last cards played, counters or seats out of range), or empty when it can.
    std::string restoreProblem() const;

    // Turn loop.
    void continueRound();
    void playNextHand(bool resume);
    void gameEnded();

    // Passing. Returns true when the twelve cards were exchanged; false, with nothing changed, for a
    // deal without passing, when humanPositions are not three distinct positions in the hand, or
    // when a seat has no three cards to give.
    bool passCards(const std::vector<int>& humanPositions);
    std::vector<int> findCardsIndexesToPass(int seat, bool random);

    // Rule-based overrides of the computer seats' choice.
    void strategyCheck();
    bool checkMoreThanOnePlayerGotPoint(int seat, bool othersOnly);
    Card* defend(int seat, Card* card);
    Card* shoot(int seat, Card* card);
    Card* takeJackOfDiamonds(int seat, Card* card);

    // End of a deal: whether the match (or mission) is over, whether the human won it; books the
    // match into the profile outside mission mode. Returns whether the human had the deal's lowest.
    bool calculateNewLevelAndExperience(bool& over, bool& won, int& winnerSeat, Mission* mission);
    // The same judgement, with nothing booked.
    bool judgeDeal(bool& over, bool& won, int& winnerSeat, const Mission* mission) const;

    std::vector<int> findVoidSuitOfPlayer(int seat);
    bool ifPlayerIsVoidOnSuit(int seat, Suit suit);

    void restartGame(bool undoLastDeal, bool restartMatch);

    // The state every deal starts from: no trick and no records of one, no points, the overrides'
    // strategy back to normal, the turn counters before the first trick and the deal flags clear
    // (with the table's pending effects). The hands and the deck are initNewGame's.
    void resetDeal();
    // resetDeal, and a match with no deal yet: no deal records or hands, the network flags as a
    // match starts with them and the pass direction before its first step.
    void resetMatch();

    // Seat arithmetic that stays in 0..3 for negative offsets too.
    static int seatAt(int seat) { return ((seat % kSeats) + kSeats) % kSeats; }

    // Which match this is, kept in the saved game, so that its settlement is booked once.
    std::string matchId;
    // The fields below up to handsDealt, and the network flags, get their values from resetMatch.
    int strategy;
    std::vector<bool> tookPoints;
    int suspectedShooter;
    int defendingSeat1;
    int defendingSeat2;
    std::vector<std::unique_ptr<Round>> rounds;
    bool debug;
    std::vector<Player*> players;
    int firstPlayer;
    Deck* deck = nullptr;
    std::vector<Card*> trick;
    bool twoOfClubsPlayed;
    bool heartsBroken;
    bool jackOfDiamondsPlayed;
    std::vector<int> handPoints;
    std::vector<std::vector<int>> handHistory;
    std::vector<int> moonShooters;
    int trickNumber;
    int cardsInTrick;
    int throwCount;
    int handsDealt;
    int passDirection;
    bool aiStatsRound;
    bool aiStatsGame;
    bool useNewNetwork;
    bool useDefensiveNetwork;
    int allowedPlays;
    std::vector<std::vector<Card*>> dealtHands;
    std::vector<std::vector<Card*>> previousDealtHands;
    int runMode = 0;
    BotDelegate* delegate = nullptr;
    // The network seats' eight models, indexed by EmbeddedModels::Index: the texts copied from
    // the program, the models loaded on first use (NetworkModels::model) and their state. A text
    // that failed to load is marked unusable and not tried again.
    std::vector<std::string> modelJson = EmbeddedModels::texts();
    std::vector<fdeep::model> models = std::vector<fdeep::model>(EmbeddedModels::Count);
    std::vector<bool> modelLoaded = std::vector<bool>(EmbeddedModels::Count, false);
    std::vector<bool> modelUnusable = std::vector<bool>(EmbeddedModels::Count, false);
    // Queen, King, Ace of Hearts, then of Spades: probes for the overrides, not cards in play.
    std::vector<Card*> highCards;
    // The rule options of the deal in play, taken from the settings when it was dealt or restored.
    RuleOptions rules = RuleOptions::fromSettings();
    // gameEnded has recorded the current deal in handHistory; a restart must not take it off twice.
    bool dealRecorded;

private:
    void restoreFrom(const rapidjson::Value& saved);
    // Saved entries that matched no card of the rebuilt deck.
    int unmatchedRestoredCards_ = 0;

    void clearDealFlags();
    // The open trick, the deal's tricks, points, point takers and strategy.
    void clearDealRecords();
    void resetNetworkFlags();
    // The deal records of the match: its deals' points, moon shooters and hands, the deal count.
    void clearMatchRecords();
    // After a restart of the deal: the record of a deal already booked goes, or with undoLastDeal
    // the previous deal comes off the totals and its hands are dealt again.
    void forgetDeal(bool undoLastDeal);
    void applyMissionPassDirection();
    void dealBeginnerHands();
    int holderOfTwoOfClubs() const;
    // The rules' answer for the seat's card now; inHand: the hand still holds it.
    bool allowedNow(const Card* card, int seat, bool inHand) const;
    static bool overridesApply(const Player* player);
    Card* replaceChoice(int seat, Card* card, Card* (Game::*rule)(int, Card*));
    void playComputerCard(int seat, Card* card);
    // A computer seat's card for the turn: the seat's choice with the overrides on the first
    // attempt, accepted by checkRound and out of the hand; null when the seat has none.
    Card* takeComputerCard(int seat, const State& state);
    bool humanTookTrickWith(Suit suit, CardValue value) const;
    void judgeMission(const Mission* mission, const std::array<std::int64_t, kSeats>& totals, bool& over,
                      bool& won, int& winnerSeat) const;

    std::vector<std::unique_ptr<Card>> highCardStore_;
};
