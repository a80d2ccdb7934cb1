/*
 * Turns simulated deals into labelled training samples, sorted by the network they are for. A deal
 * is dealt, its pass choices are recorded from the full hands, and then the table calls back for
 * every turn, where the seat's situation is encoded before its card leaves the hand. Labels that
 * depend on how the deal ends are held back and added once the points are final. The seats and the
 * table are reused from deal to deal, and samples are only ever appended.
 */
#include "DealRecorder.h"

#include <algorithm>

#include "app/Settings.h"
#include "DealTable.h"
#include "cards/MCTSPlayer.h"
#include "cards/MixPlayer.h"
#include "cards/State.h"

namespace {

// Upper bound per seat and deal: a draw that hits the chosen set is dropped, not repeated.
constexpr int kPassNegatives = 12;

}  // namespace

DealRecorder::DealRecorder(std::uint32_t seed, int teacherIterations) : rng_(seed) {
    for (int s = 0; s < 4; ++s) {
        seats_[s] = std::make_unique<MixPlayer>("seat" + std::to_string(s), 1);
        seats_[s]->level = 0;
        seats_[s]->searchPlayer->iterations = teacherIterations;
        seats_[s]->setPlayerIndex(s);
    }
    // The table is given plain pointers, so the seats must outlive it; seats_ is declared before
    // table_ and is therefore destroyed after it.
    table_ = std::make_unique<DealTable>(std::array<Player*, 4>{seats_[0].get(), seats_[1].get(), seats_[2].get(), seats_[3].get()});
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
DealRecorder::~DealRecorder() = default;

// Returns a position in the hand, not an index into legal, which must not be empty.
int DealRecorder::highestCard(const std::vector<Card*>& hand, const std::vector<int>& legal) {
    int best = legal.front();
    for (int p : legal) {
        const Card* c = hand[p];
        const Card* b = hand[best];
        if (c->value > b->value || (c->value == b->value && c->suit > b->suit)) best = p;
    }
    return best;
}

// Picks by value alone; on equal values the card further left in the hand wins. Values 5, 2, 9, 3
// give positions 1, 3, 0, returned in ascending order as 0, 1, 3.
std::vector<int> DealRecorder::lowestThree(const std::vector<Card*>& hand) {
    std::vector<int> order(hand.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&hand](int a, int b) { return hand[a]->value < hand[b]->value; });
    order.resize(std::min<std::size_t>(3, order.size()));
    std::sort(order.begin(), order.end());
    return order;
}

// Must run while the hand is still complete and in order, because legal and chosenPosition are
// positions in it.
void DealRecorder::addPlaySamples(std::vector<Mlp::Sample>& out, MixPlayer& seat, const std::vector<float>& features,
                                  const std::vector<int>& legal, int chosenPosition) {
    for (int p : legal)
        out.push_back({seat.ExtractFetures(features, seat.hand[p]->CardIndexForAI()), p == chosenPosition ? 1.0f : 0.0f});
}

void DealRecorder::recordPasses(int shooterSeat, Samples& samples) {
    const std::vector<std::vector<int>> subsets = AIPlayer::comb(13, 3);
    for (int s = 0; s < 4; ++s) {
        MixPlayer& seat = *seats_[s];
        const bool shooter = s == shooterSeat;
        std::vector<int> chosen = shooter ? lowestThree(seat.hand) : seat.findCardsIndexesToPass(fdeep::model());
        // The vectors are compared as a whole below, so the order has to match; otherwise the same
        // three cards could be labelled both 1 and 0.
        std::sort(chosen.begin(), chosen.end());
        auto& out = samples[shooter ? EmbeddedModels::MoonShotPass : EmbeddedModels::Pass];
        const std::vector<float> base = seat.passVector();
        out.push_back({seat.ExtractFeturesForPass(base, chosen), 1.0f});
        std::uniform_int_distribution<std::size_t> pick(0, subsets.size() - 1);
        for (int k = 0; k < kPassNegatives; ++k) {
            // Drawn with replacement, so one wrong set can appear more than once.
            const std::vector<int>& other = subsets[pick(rng_)];
            if (other != chosen) out.push_back({seat.ExtractFeturesForPass(base, other), 0.0f});
        }
    }
}

// Returns a card that is in legal whichever branch runs, already taken out of the hand as the
// table's callback requires.
Card* DealRecorder::playTurn(int seat, int shooterSeat, const State& state, const std::vector<int>& legal,
                             const std::vector<int>& points, Samples& samples, std::vector<PendingCheck>& checks) {
    MixPlayer& player = *seats_[seat];
    const std::vector<float> features = player.positionVector(state);
    // The label has to wait for the end of the deal, so only the features and the seat are kept.
    // The first move of a deal yields neither a check nor a play sample.
    if (!state.firstMove()) checks.push_back({features, seat});

    int chosen = -1;
    if (seat == shooterSeat) {
        chosen = highestCard(player.hand, legal);
        if (!state.firstMove()) addPlaySamples(samples[EmbeddedModels::MoonShotPlay], player, features, legal, chosen);
    } else {
        Card* card = player.performAction(state, fdeep::model());
        // The search player's card goes back so that the hand keeps its order for the labels.
        if (card) {
            player.addToHand(card);
            player.sortHand();
            chosen = player.FindCardIndex(card->suit, card->value, 0, player.handSize());
        }
        // A card the full rules refuse teaches nothing; the turn loop would ask again.
        const bool usable = std::find(legal.begin(), legal.end(), chosen) != legal.end();
        // With no card, chosen is still -1, which is never a legal position, so that case also
        // lands here. The deal goes on with a legal card, but no sample is recorded for the turn.
        if (!usable) chosen = legal.front();
        if (usable && !state.firstMove()) {
            // Another seat holding every point taken so far is the position a defender meets.
            int holders = 0, holder = -1;
            for (int s = 0; s < 4; ++s)
                if (points[s] > 0) ++holders, holder = s;
            // Points {0, 5, 0, 0} threaten seats 0, 2 and 3 but not seat 1, the holder. With {1,
            // 5, 0, 0} there are two holders and nobody is threatened; the same goes for no points
            // at all.
            const bool threatened = holders == 1 && holder != seat;
            addPlaySamples(samples[threatened ? EmbeddedModels::DefendPlay : EmbeddedModels::DefaultPlay], player,
                           features, legal, chosen);
        }
    }
    Card* card = player.hand[chosen];
    player.removeFromHand(card);
    // The inner search player is told separately, so that its hand matches the seat's on the next
    // turn.
    player.searchPlayer->removeFromHand(card);
    return card;
}

void DealRecorder::playDeal(int shooterSeat, Samples& samples) {
    table_->deal();
    // Copied now because play empties the hands, while the label is known only afterwards.
    std::vector<float> dealtHand(52, 0.0f);
    if (shooterSeat >= 0)
        for (const Card* c : seats_[shooterSeat]->hand) dealtHand[c->CardIndexForAI()] = 1.0f;
    recordPasses(shooterSeat, samples);

    std::vector<PendingCheck> checks;
    table_->play([&](int seat, const State& state, const std::vector<int>& legal) {
        // points() is a reference to the table's running totals, which change only when a trick is
        // complete.
        return playTurn(seat, shooterSeat, state, legal, table_->points(), samples, checks);
    });

    const int shooter = table_->moonShooter();
    // Counts a moon shot by any seat, not just by the one that was trying.
    if (shooter >= 0) ++moonShots_;
    // If seat 2 shot the moon, its own positions get 1 and those of the other three 0. Without a
    // moon shot every position gets 1.
    for (const PendingCheck& check : checks)
        samples[EmbeddedModels::DefendCheck].push_back(
            {check.features, shooter >= 0 && shooter != check.seat ? 0.0f : 1.0f});
    if (shooterSeat >= 0) {
        const float shot = shooter == shooterSeat ? 1.0f : 0.0f;
        samples[EmbeddedModels::MoonShotCheck].push_back({dealtHand, shot});
        samples[EmbeddedModels::MoonShotCheckNew].push_back({dealtHand, shot});
    }
}
