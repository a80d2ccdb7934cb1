/*
 * Judges a finished deal, works out which parts of it are still unbooked and writes just those to
 * the profile and the key-value store. settle compares the stored match id, deal count and end
 * flag with the match, then books the profile, the beginner counters and the end-of-match rewards
 * in that order inside one batch. The order matters because the rewards read the experience and
 * level that the profile step has just moved. Seat 3 is the human.
 */
#include "cards/MatchSettlement.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <random>

#include "app/ChipAmounts.h"
#include "app/Experience.h"
#include "app/IncentivizedReview.h"
#include "app/Mission.h"
#include "app/Settings.h"
#include "cards/Game.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The last match a settlement wrote, how many of its deals it booked, and whether it booked the
// match's end: written in the same batch as the books themselves.
const char* const kSettledId = "settledMatchId";
const char* const kSettledDeals = "settledMatchDeals";
const char* const kSettledOver = "settledMatchOver";

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

// A function-local static, built on first use and empty until setCheckpoint fills it; while it is
// empty, reach does nothing.
std::function<void(MatchSettlement::Moment)>& checkpoint() {
    static std::function<void(MatchSettlement::Moment)> hook;
    return hook;
}

void reach(MatchSettlement::Moment moment) {
    if (checkpoint()) checkpoint()(moment);
}

int clampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// Adds up the human's entry of each deal in 64 bits; a row with fewer than four entries adds
// nothing.
std::int64_t humanTotal(const Game& match) {
    std::int64_t total = 0;
    for (const std::vector<int>& deal : match.handHistory)
        if (deal.size() > 3) total += deal[3];
    return total;
}

// With a losing score of 100, 60 human points and one moon shot, q is 40 / 8 = 5 and the base 15 +
// 5 + 30 = 50: a win earns 50, a loss 50 / 3 = 16. A negative q is ignored. The old level and
// experience stay behind in the previous fields, which bookMatchEnd reads.
void bookExperience(const Game& match, Settings& profile, std::int64_t human, bool won) {
    std::int64_t base = 15;
    std::int64_t q = 0;
    switch (match.rules.losingScore) {
        case 50: q = (50 - human) / 10; break;
        case 100: q = (100 - human) / 8; break;
        case 150: q = (200 - human) / 10; break;
        default: break;
    }
    if (q > 0) base += q;
    base += 30 * std::count(match.moonShooters.begin(), match.moonShooters.end(), 3);
    const std::int64_t gain = won ? base : base / 3;

    const Experience table;
    constexpr int kLast = Experience::kLevelCount - 1;
    const int oldLevel = profile.level;
    const std::int64_t oldExperience = profile.experience;
    std::int64_t allowed = gain;
    // Applies only where the table still has a level two steps up. If that threshold were 500 and
    // the experience 450, at most 49 would be granted, leaving the total one short of it.
    if (oldLevel <= kLast - 2) {
        // One match raises the level by at most two; a stored level or experience out of step with
        // the table must not turn the cap into a loss.
        const int index = std::clamp(oldLevel + 2, 0, kLast);
        const std::int64_t cap = static_cast<std::int64_t>(table.thresholds[index]) - oldExperience - 1;
        allowed = std::min(gain, std::max<std::int64_t>(cap, 0));
    }
    const int newExperience = clampToInt(oldExperience + allowed);
    const int newLevel = table.levelFor(newExperience);
    profile.previousExperience = profile.experience;
    profile.experience = newExperience;
    profile.previousLevel = oldLevel;
    profile.level = newLevel;
}

// Outside missions after every deal, in a mission at its end: a loss twice in a row brings the
// beginner deal back.
void countBeginnerDeals(Settings& profile, const MatchSettlement::Outcome& out, bool missionMode) {
    // The first loss only raises the counter to 1. The next finds it there, clears it and sets a
    // limit of 1 with 0 played, so the following call has a beginner deal to count again.
    auto loss = [&profile] {
        if (profile.getNumberOfGamesLostConsecutive() >= 1) {
            profile.setNumberOfGamesLostConsecutive(0);
            profile.setNumberOfGamesUpperLimit(1);
            profile.setNumberOfGamesPlayed(0);
        } else {
            profile.setNumberOfGamesLostConsecutive(profile.getNumberOfGamesLostConsecutive() + 1);
        }
    };
    // Counted before the result is looked at, so a reset made by loss stays at 0 played instead of
    // rising to 1 at once.
    if (profile.getNumberOfGamesPlayed() < profile.getNumberOfGamesUpperLimit())
        profile.setNumberOfGamesPlayed(profile.getNumberOfGamesPlayed() + 1);
    if (!missionMode) {
        if (out.over ? out.won : out.dealWon)
            profile.setNumberOfGamesLostConsecutive(0);
        else
            loss();
    } else if (out.won) {
        profile.setNumberOfGamesLostConsecutive(0);
    } else if (profile.getNumberOfGamesLostConsecutive() >= 1) {
        loss();
    }
}

void bookMatchEnd(Settings& profile, MatchSettlement::Outcome& out, bool missionMode) {
    store().setIntegerForKey("reward", clampToInt(MatchSettlement::winnings(profile.bid)));
    // Outside missions this is the gain after the cap, because bookExperience has just set both
    // fields.
    store().setIntegerForKey("experience",
                             clampToInt(static_cast<std::int64_t>(profile.experience) - profile.previousExperience));
    // Every second win in a row strengthens the computer seats by a step, every second loss
    // weakens them.
    int streak = profile.getTournamentWonLost();
    // The sign tells wins from losses: a win at -3 gives 1, a loss at 3 gives -1. The streak is
    // never 0 after this step, so an even value means a completed pair: 2 and 4 step the seats up,
    // -2 and -4 step them down, within 0 to 4.
    if (out.won) {
        streak = std::max(streak, 0) + 1;
        if (streak % 2 == 0 && profile.mixPlayerType < 4) profile.mixPlayerType += 1;
    } else {
        streak = std::min(streak, 0) - 1;
        if (streak % 2 == 0 && profile.mixPlayerType > 0) profile.mixPlayerType -= 1;
    }
    if (streak % 2 == 0) store().setIntegerForKey("mixplayertype", profile.mixPlayerType);
    profile.setTournamentWonLost(streak);

    if (out.won) {
        if (store().getIntegerForKey("PRIVACY_POLICY_ACCEPTED", -1) == 0) store().setIntegerForKey("FIRST_WON", 1);
        profile.missionIndex = std::min(profile.missionIndex + 1, Mission::kMissionCount - 1);
        profile.saveMissionIndex();
        if (profile.losingScore > 1) {
            out.winsInARow = store().getIntegerForKey("HWINSH", 0);
            store().setIntegerForKey("HWINSH", out.winsInARow + 1);
        }
    } else if (profile.losingScore > 1) {
        store().setIntegerForKey("HWINSH", 0);
    }

    // A mission's level is the last match's outside missions: granting it again after every
    // mission would pay one level many times.
    if (!missionMode && profile.level > profile.previousLevel) {
        out.levelUpGift = MatchSettlement::levelUpGift(profile.level);
        profile.storeCoin(profile.coin + out.levelUpGift);
    }
}

}  // namespace

MatchSettlement::Outcome MatchSettlement::settle(Game& match, Mission* mission, Settings& profile) {
    Outcome out;
    // Judged even when nothing is left to book, so the caller still gets the result; the gift and
    // the win count then stay 0.
    out.dealWon = match.judgeDeal(out.over, out.won, out.winnerSeat, mission);
    const bool missionMode = mission != nullptr;
    const bool sameMatch = store().getStringForKey(kSettledId) == match.matchId;
    const int deals = static_cast<int>(match.handHistory.size());
    // Under another match id everything counts as unbooked. If deal 3 was booked and is then
    // played again from the save, deals and dealsBefore are both 3 and dealPart is false.
    const int dealsBefore = sameMatch ? store().getIntegerForKey(kSettledDeals, 0) : 0;
    const bool overBefore = sameMatch && store().getIntegerForKey(kSettledOver, 0) == 1;
    const bool dealPart = deals > dealsBefore;
    const bool matchPart = out.over && !overBefore;
    // A mission books nothing until its end.
    if (missionMode ? !matchPart : !dealPart && !matchPart) {
        if (sameMatch && (dealsBefore > 0 || overBefore))
            eng::Log::warn("settlement: deal " + std::to_string(deals) + " of this match was booked before; not again");
        return out;
    }

    {
        // The block ends the batch before Committed is reported. The markers share it with the
        // books: written apart, a stop in between could book a deal twice or lose it.
        const eng::KeyValueStore::Batch books;
        if (!missionMode) bookProfile(match, profile, out.over, out.won, matchPart, dealPart);
        reach(Moment::HalfWritten);
        if (missionMode ? matchPart : dealPart) countBeginnerDeals(profile, out, missionMode);
        // A won deal is a good moment for the review prompt, counted with the deal's books.
        if (dealPart && out.dealWon && !out.over) IncentivizedReview::userMadeSignificantEvent(1);
        if (matchPart) bookMatchEnd(profile, out, missionMode);
        store().setStringForKey(kSettledId, match.matchId);
        // For the same match neither marker moves back: the higher deal count is kept, and a
        // booked end stays booked.
        store().setIntegerForKey(kSettledDeals, std::max(deals, dealsBefore));
        store().setIntegerForKey(kSettledOver, out.over || overBefore ? 1 : 0);
    }
    reach(Moment::Committed);
    return out;
}

void MatchSettlement::bookProfile(const Game& match, Settings& profile, bool over, bool won, bool matchPart,
                                  bool dealPart) {
    if (over && matchPart) {
        const std::int64_t human = humanTotal(match);
        // Read before bookExperience, which may raise the level, so the match counts in the band
        // it was played in.
        const int playedAtLevel = profile.level;
        bookExperience(match, profile, human, won);
        if (won) profile.coin += static_cast<double>(winnings(profile.bid));
        auto& band = profile.bandStats[static_cast<std::size_t>(Settings::bandIndexForLevel(playedAtLevel))];
        band.losts += won ? 0 : 1;
        band.games += 1;
        band.gainedTotalPoints = clampToInt(band.gainedTotalPoints + human);
        const int length = Settings::lengthIndexForLosingScore(match.rules.losingScore);
        // A negative index is skipped here, since the cast to size_t would turn it into a huge
        // position.
        if (length >= 0) {
            profile.lengthStats[static_cast<std::size_t>(length)].losts += won ? 0 : 1;
            profile.lengthStats[static_cast<std::size_t>(length)].games += 1;
        }
    }
    // At the end of a match previousLevel is the level the match was played at.
    if (dealPart && !match.moonShooters.empty() && match.moonShooters.back() == 3)
        profile.bandStats[static_cast<std::size_t>(Settings::bandIndexForLevel(profile.previousLevel))].moonShots += 1;
    profile.savePlayerInfo();
}

int MatchSettlement::levelUpGift(int level) { return 2 * giftAmountForLevel(level); }

// Widened before multiplying, so a large stake cannot overflow int.
std::int64_t MatchSettlement::winnings(int bid) { return 4 * static_cast<std::int64_t>(bid); }

bool MatchSettlement::settledToTheEnd(const Game& match) {
    return store().getStringForKey(kSettledId) == match.matchId && store().getIntegerForKey(kSettledOver, 0) == 1;
}

std::string MatchSettlement::newMatchId() {
    std::random_device device;
    // Two draws of eight zero-padded hex digits each, plus the terminator, fill the 17 chars.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(device()), static_cast<unsigned>(device()));
    return text;
}

void MatchSettlement::setCheckpoint(std::function<void(Moment)> hook) { checkpoint() = std::move(hook); }
