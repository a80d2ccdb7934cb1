#pragma once

// The rule options a deal is played under. A deal takes them from the settings when it starts
// (and a restored deal when it is restored), so an option changed in the middle of a deal, or a
// mission's own rules put in place for the next one, cannot change the rules of the cards already
// played. The table reads them from the deal too.
struct RuleOptions {
    bool firstRoundHearts = false;
    bool queenOfSpades = false;
    bool jackOfDiamonds = false;
    bool moonShotAddsToOpponents = true;
    // Whether the deals of the match begin with the exchange of three cards.
    bool passCards = true;
    // The match's length: the total at which it ends (50, 100 or 150), or 1 for a single deal.
    int losingScore = 100;

    // The options of the settings record as they stand; the defaults when there is none.
    static RuleOptions fromSettings();
};
