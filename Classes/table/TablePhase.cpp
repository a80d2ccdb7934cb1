#include "table/TablePhase.h"

#include <array>
#include <sstream>

#include "engine/base/Log.h"

const char* TablePhase::nameOf(Phase phase) {
    static constexpr std::array<const char*, 11> names{
        "BeforeDeal",     "Dealing",         "Passing", "Exchanging", "Playing",   "CardInFlight",
        "EffectOnScreen", "CollectingTrick", "DealEnd", "ScoreTable", "MatchOver"};
    const auto index = static_cast<std::size_t>(phase);
    return index < names.size() ? names[index] : "?";
}

bool TablePhase::canFollow(Phase from, Phase to) {
    if (to == BeforeDeal) return true;
    switch (from) {
        // A restored match comes back in the phase of its saved moment.
        case BeforeDeal: return to == Dealing || to == DealEnd || to == ScoreTable || to == MatchOver;
        case Dealing: return to == Passing || to == Playing;
        case Passing: return to == Exchanging || to == Playing || to == Dealing;
        case Exchanging: return to == Dealing;
        case Playing: return to == CardInFlight || to == CollectingTrick;
        case CardInFlight: return to == Playing || to == EffectOnScreen;
        case EffectOnScreen: return to == Playing;
        case CollectingTrick: return to == Playing || to == DealEnd || to == ScoreTable || to == MatchOver;
        case DealEnd: return to == ScoreTable || to == MatchOver;
        case ScoreTable: return to == Dealing;
        case MatchOver: return false;
    }
    return false;
}

std::string TablePhase::describe() const {
    std::ostringstream out;
    out << nameOf(phase_) << (passingPhase_ ? ", passing to come" : "") << (effectRunning_ ? ", effect shown" : "")
        << (resumeSaved_ ? ", restoring" : "") << (busy_ ? ", busy" : "") << "; hand: "
        << (handReady() ? "ready" : "landing") << (touchActive_ ? ", touch under way" : "")
        << (cardMoving_ ? ", a card moving" : "") << (raisedCard_ ? ", a card raised" : "") << ", taps "
        << raisedCardTaps_;
    return out.str();
}

bool TablePhase::enter(Phase next, Deal deal) {
    if (next == phase_) return false;
    // A move the list above does not know is a path of the table that nobody described.
    if (!canFollow(phase_, next))
        eng::Log::warn(std::string("table phase: ") + nameOf(phase_) + " -> " + nameOf(next) +
                       " is not a move of the table");
    // The phase left.
    switch (phase_) {
        case Dealing:
            redealing_ = false;
            resumeSaved_ = false;
            break;
        case EffectOnScreen:
        case DealEnd: effectRunning_ = false; break;
        default: break;
    }
    phase_ = next;
    // What holds in every phase.
    passingPhase_ = next == Passing || (next == Dealing && deal.passing);
    // The phase entered.
    switch (next) {
        case BeforeDeal:
            // A rewind: nothing of the deal left, the hand's touch and an ad's hold included.
            effectRunning_ = false;
            busy_ = false;
            forgetTouch();
            break;
        case Dealing:
            // A new hand: the old one's pictures went, and with them any touch or raised card.
            effectRunning_ = false;
            redealing_ = deal.redeal;
            forgetTouch();
            break;
        case EffectOnScreen:
        case DealEnd: effectRunning_ = true; break;
        default: break;
    }
    return true;
}

void TablePhase::forgetTouch() {
    forgetRaised();
    handCardsSettled();
}
