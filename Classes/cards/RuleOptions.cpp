/*
 * Copies the settings into the options by position, so the order must match the struct's
 * declaration.
 */
#include "cards/RuleOptions.h"

#include "app/Settings.h"

RuleOptions RuleOptions::fromSettings() {
    if (settings == nullptr) return {};
    return {settings->firstRoundHearts, settings->queenOfSpades, settings->jackOfDiamonds,
            settings->moonShotAddsToOpponents, settings->passCards, settings->losingScore};
}
