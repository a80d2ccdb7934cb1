/*
 * Reads and changes the player's options, keeping the live `settings` record and the key-value
 * store in step. A switch goes through press, which inverts what isOn reports, writes the new
 * state and flushes the store. For sliders, sliderValue maps a position to a value, sliderStep
 * filters out moves within one whole number, and the apply functions store and use the result. The
 * record must exist before any switch but sound is read or pressed.
 */
#include "app/OptionControls.h"

#include <algorithm>
#include <cmath>

#include "Common/timerOperations.h"
#include "app/LocalNotification.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace {

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

void click() { SoundManager::playSound(SoundNames::Click); }

// The daily reminders after the hourly gift's own one: 1, 2, 3 and 7 days.
struct Reminder {
    int id;
    int delay;
};
// Cancelling goes by this number, so it must stay different from the daily ids.
constexpr int kGiftReminderId = 1;
// Each id is the delay in hours and the delay is in seconds: 168 * 3600 = 604800.
constexpr Reminder kDailyReminders[] = {{24, 86400}, {48, 172800}, {72, 259200}, {168, 604800}};

// The record's flag behind a plain on/off switch (sound lives in the store only, and the throw
// switch stands for a mode).
bool& flagOf(OptionControls::Switch option) {
    using S = OptionControls::Switch;
    switch (option) {
        case S::Reminders: return settings->notificationsOn;
        case S::JackOfDiamonds: return settings->jackOfDiamonds;
        case S::PassCards: return settings->passCards;
        case S::QueenOfSpades: return settings->queenOfSpades;
        case S::FirstRoundHearts: return settings->firstRoundHearts;
        // Sound and Throw end up at the animations flag only because a reference must be returned;
        // isOn and press handle both before they reach this function. With no default label, a
        // compiler can warn about a switch that was added but not listed.
        case S::Animations:
        case S::Sound:
        case S::Throw: break;
    }
    return settings->showAnimations;
}

}  // namespace

// press also uses these texts as store keys, so renaming one would leave the player's saved choice
// under the old name.
const char* OptionControls::key(Switch option) {
    switch (option) {
        case Switch::Sound: return "sound";
        case Switch::Reminders: return "notification";
        case Switch::JackOfDiamonds: return "jack_of_diamonds";
        case Switch::PassCards: return "pass_cards";
        case Switch::QueenOfSpades: return "queen_of_spades";
        case Switch::FirstRoundHearts: return "first_round_hearts";
        case Switch::Throw: return "throw";
        case Switch::Animations: return "showanimations";
    }
    return "";
}

bool OptionControls::isOn(Switch option) {
    switch (option) {
        // A missing entry counts as on.
        case Switch::Sound: return store().getIntegerForKey("sound", 1) != 0;
        // Mode 1 is off and any other number reads as on; press writes 2 for on.
        case Switch::Throw: return settings->throwMode != 1;
        default: return flagOf(option);
    }
}

bool OptionControls::press(Switch option) {
    click();
    const bool on = !isOn(option);
    switch (option) {
        case Switch::Sound:
            store().setIntegerForKey("sound", on ? 1 : 0);
            store().flush();
            // The store is written before the toggle, and the click is repeated after it, so one
            // click falls on each side of the change.
            SoundManager::toggleSound();
            click();
            return on;
        case Switch::Throw:
            settings->throwMode = on ? 2 : 1;
            store().setIntegerForKey("throw", settings->throwMode);
            break;
        case Switch::Reminders:
            // Falls through because the reminders flag must also be saved like a plain switch.
            scheduleReminders(on);
            [[fallthrough]];
        default:
            flagOf(option) = on;
            store().setIntegerForKey(key(option), on ? 1 : 0);
            break;
    }
    store().flush();
    return on;
}

void OptionControls::scheduleReminders(bool on) {
    if (!on) {
        LocalNotification::cancel(kGiftReminderId);
        for (const Reminder& r : kDailyReminders) LocalNotification::cancel(r.id);
        return;
    }
    const std::string text = Localization::localize("DAILY_NOTIFICATION");
    // The old reminder goes first, so one whose gift is already due does not stay scheduled.
    LocalNotification::cancel(kGiftReminderId);
    // No gift reminder once the gift is already due: it would fire at once.
    const int giftDue = static_cast<int>(timerOperations::calculateTimeLeft(&store(), 3600.f, ""));
    // The cast drops fractions: 0.8 seconds left becomes 0 and schedules nothing, while 1.9
    // becomes 1.
    if (giftDue >= 1) LocalNotification::show(text, giftDue, kGiftReminderId);
    for (const Reminder& r : kDailyReminders) {
        LocalNotification::cancel(r.id);
        LocalNotification::show(text, r.delay, r.id);
    }
}

const char* OptionControls::throwDescriptionKey() {
    return settings->throwMode == 1 ? "THROW_DESC_TAP" : "THROW_DESC_DOUBLE_TAP";
}

void OptionControls::chooseMoonShot(bool addsToOpponents) {
    click();
    // Stored inverted: 0 is "+26", the default.
    store().setIntegerForKey("shooters_choice", addsToOpponents ? 0 : 1);
    store().flush();
    // The record keeps the plain sense, so true here goes with 0 in the store.
    settings->moonShotAddsToOpponents = addsToOpponents;
}

const char* OptionControls::moonShotDescriptionKey() {
    return settings->moonShotAddsToOpponents ? "SHOOTERS_CHOICE_DESC_26PLUS" : "SHOOTERS_CHOICE_DESC_26MINUS";
}

double OptionControls::sliderValue(int percent, int maxPercent, int low, int high) {
    const double span = static_cast<double>(high) - low;
    // Avoids a division by zero; a slider without a range stays at low.
    if (maxPercent <= 0) return low;
    // Linear between the ends: 25 of 50 from 30 to 60 gives 30 + 0.5 * 30 = 45. A percent beyond
    // maxPercent stops at high.
    return low + std::min(static_cast<double>(percent) / maxPercent * span, span);
}

std::optional<double> OptionControls::sliderStep(int percent, int maxPercent, int low, int high, double lastApplied) {
    const double value = sliderValue(percent, maxPercent, low, high);
    // Compares whole parts, so dragging within one unit applies nothing: after 45.2, a value of
    // 45.9 is ignored and 46.0 is returned, fraction included.
    if (std::trunc(value) == std::trunc(lastApplied)) return std::nullopt;
    return value;
}

int OptionControls::gameSpeedPercent(int gameSpeed) { return gameSpeed - kGameSpeed.low; }

int OptionControls::frameRatePercent(float framesPerSecond) {
    // Two frames per second make one step: 20 above the low end gives 10, and 21 also gives 10
    // because the cast truncates.
    return static_cast<int>((framesPerSecond - static_cast<float>(kFrameRate.low)) * 0.5f);
}

// The shown number is 2 below the stored one: speed 5 reads "3x".
std::string OptionControls::gameSpeedText(int gameSpeed) { return std::to_string(gameSpeed - 2) + "x"; }

std::string OptionControls::frameRateText(int percent) {
    // Two straight lines that meet at 10, where both give 60; above that the text climbs faster,
    // so 15 shows "100%".
    return std::to_string(percent <= 10 ? 6 * percent : 8 * percent - 20) + "%";
}

void OptionControls::applyGameSpeed(double value) {
    click();
    // Truncates just as sliderStep compares, so each step it lets through changes the stored
    // speed.
    settings->gameSpeed = static_cast<int>(value);
    store().setIntegerForKey("game_speed", settings->gameSpeed);
}

void OptionControls::applyFrameRate(double value) {
    click();
    // This field holds frames per second despite its name. The director takes seconds per frame,
    // so 60 is passed on as 1/60, and the value must not be 0.
    settings->animationInterval = static_cast<float>(value);
    store().setFloatForKey("animationInterval", settings->animationInterval);
    eng::Director::getInstance()->setAnimationInterval(1.0 / value);
}
