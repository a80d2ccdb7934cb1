#pragma once
// What a press on an option's switch and a move of an option's slider do. The options screen and
// the table's settings panel offer the same options under the same keys, so both come here: a
// switch turns its option over in `settings` and in the store at once, and a slider step maps to
// its value, is stored and takes effect at once. The screens only draw the result.

#include <optional>
#include <string>

class OptionControls {
public:
    enum class Switch { Sound, Reminders, JackOfDiamonds, PassCards, QueenOfSpades, FirstRoundHearts, Throw, Animations };

    static constexpr const char* kOnFrame = "settings_button_on.png";
    static constexpr const char* kOffFrame = "settings_button_off.png";
    /// The moon-shot buttons: the chosen one and the other.
    static constexpr const char* kChosenFrame = "settings_button_x_.png";
    static constexpr const char* kUnchosenFrame = "settings_button_x.png";

    /// The key-value entry that holds a switch's option.
    static const char* key(Switch option);
    /// Whether the option is on now. Sound is the stored "sound" (on unless 0); the throw switch
    /// is on for any mode but a single tap.
    static bool isOn(Switch option);
    static const char* frameFor(bool on) { return on ? kOnFrame : kOffFrame; }
    /// A tap on a switch: the click, then the option turned over, stored and flushed. Sound
    /// clicks again once the new volume is applied, so exactly one of the two is heard; turning
    /// reminders on or off schedules or cancels them. Returns the new state.
    static bool press(Switch option);
    /// The text key of the throw row's description for the current mode.
    static const char* throwDescriptionKey();

    /// A tap on "+26" (true: a moon shot adds 26 to the others) or "-26" (false): the click, the
    /// choice stored (also when it was already chosen) and flushed.
    static void chooseMoonShot(bool addsToOpponents);
    /// The text key of the moon-shot description for the current choice.
    static const char* moonShotDescriptionKey();

    /// A slider's range: whole percent steps 0..maxPercent over the values low..high.
    struct SliderRange {
        int low;
        int high;
        int maxPercent;
    };
    static constexpr SliderRange kGameSpeed{3, 7, 4};
    static constexpr SliderRange kFrameRate{30, 60, 15};

    /// low + min(percent / maxPercent x (high - low), high - low), in double precision.
    static double sliderValue(int percent, int maxPercent, int low, int high);
    /// The slider's value at percent, or nothing when its whole part equals that of the value
    /// last applied: a drag within one step changes nothing and plays nothing.
    static std::optional<double> sliderStep(int percent, int maxPercent, int low, int high, double lastApplied);
    /// The slider positions of the stored options.
    static int gameSpeedPercent(int gameSpeed);
    static int frameRatePercent(float framesPerSecond);
    /// "1x" at speed 3 to "5x" at speed 7.
    static std::string gameSpeedText(int gameSpeed);
    /// The frame-rate slider's percent as the player reads it: 6 p up to step 10, 8 p - 20
    /// above, so the 16 steps run from "0%" to "100%".
    static std::string frameRateText(int percent);
    /// A new game speed from its slider: the click, "game_speed" (a whole number) and the field.
    static void applyGameSpeed(double value);
    /// A new frame rate from its slider: the click, "animationInterval", the field and the
    /// engine's frame interval, all at once.
    static void applyFrameRate(double value);

private:
    static void scheduleReminders(bool on);
};
