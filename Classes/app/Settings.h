#pragma once
// The player's profile, options, progress and statistics, each field backed by one entry of the
// key-value store. Screens and the card engine read and write the fields directly; whoever
// changes a field stores its key at once.

#include <array>
#include <string>

class Settings {
public:
    enum enumSettingLosingScore { ONLYONEGAME = 1, FIFTY = 50, HUNDRED = 100, HUNDREDANDFIFTY = 150 };
    enum enumTournamentResult { TOURNAMENT_NONE = 0, TOURNAMENT_WON = 1, TOURNAMENT_LOST = 2 };

    /// Statistics of one level band (BEGINNER, INTERMEDIATE, ADVANCED, EXPERT).
    struct BandStats {
        int losts = 0;
        int games = 0;
        int gainedTotalPoints = 0;
        int moonShots = 0;
    };
    /// Statistics of one match length (ONLYONEGAME, FIFTY, HUNDRED, HUNDREDANDFIFTY).
    struct LengthStats {
        int losts = 0;
        int games = 0;
    };

    static constexpr int kAvatarCount = 33;
    static constexpr int kBandCount = 4;
    static constexpr int kLengthCount = 4;
    /// The avatar pictures, shared with the avatar pickers.
    static const std::array<const char*, kAvatarCount>& avatarFiles();
    static const std::array<const char*, kBandCount>& bandNames();
    static const std::array<const char*, kLengthCount>& lengthNames();
    /// The band of the statistics for a level: 0 up to 25, 1 to 50, 2 to 75, 3 above.
    static int bandIndexForLevel(int level);
    /// The statistics slot of a match length, or -1 for a length the game does not offer.
    static int lengthIndexForLosingScore(int losingScore);
    /// Chips as a whole number for labels, events and stakes. The balance can exceed what an
    /// int holds (market prices reach 1.5e11), so the value is clamped instead of overflowing.
    static int chipsToInt(double chips);

    Settings();

    void loadPlayerInfo();
    void reloadMainSettings();
    void savePlayerInfo();
    void saveMissionIndex();
    /// The next match plays the current mission: a room drawn at random, no stake and no bet
    /// mode, stored and in memory.
    void startMission();
    /// Stores a new chip balance under "coin" in full 64-bit precision, then takes it into
    /// `coin`; the one way to change the balance without losing chips to a 32-bit float.
    void storeCoin(double chips);
    std::string getLevelName(int room);

    int getNumberOfGamesPlayed();
    void setNumberOfGamesPlayed(int value);
    int getNumberOfGamesUpperLimit();
    void setNumberOfGamesUpperLimit(int value);
    int getNumberOfGamesLostConsecutive();
    void setNumberOfGamesLostConsecutive(int value);
    int getTournamentWonLost();
    void setTournamentWonLost(int value);
    int getNumberOfTournamentPlayed();
    void setNumberOfTournamentPlayed(int value);
    enumTournamentResult getLastTournamentResult();
    void setLastTournamentResult(enumTournamentResult value);
    enumTournamentResult getLastMinusOneTournamentResult();
    void setLastMinusOneTournamentResult(enumTournamentResult value);

    bool passCards = true;
    bool jackOfDiamonds = false;
    bool queenOfSpades = false;
    bool firstRoundHearts = false;
    bool moonShotAddsToOpponents = true;
    int losingScore = HUNDRED;
    int profileIndex = 2;
    std::string playerName;
    std::string profileImageFile;
    int gameSpeed = 6;
    bool notificationsOn = true;
    bool showAnimations = true;
    float animationInterval = 30.f;
    int frameIndex = 0;
    int cardFaceIndex = 0;
    int throwMode = 1;
    int bid = 500;
    int mixPlayerType = 0;
    bool betMode = true;
    bool missionMode = false;
    int level = 1;
    int previousLevel = 1;
    int experience = 0;
    int previousExperience = 0;
    /// The chip balance, in 64 bits: a 32-bit float stops counting single chips above 2^24.
    double coin = 200.0;
    int missionIndex = 0;
    std::array<BandStats, kBandCount> bandStats{};
    std::array<LengthStats, kLengthCount> lengthStats{};

    /// The largest chip balance the profile may hold: doubles count every single chip up to here.
    static constexpr double kMostChips = 9007199254740992.0;
    /// The most any count of matches, deals or losses may reach, far beyond a lifetime of play and
    /// far enough below the int limit that counting on never overflows.
    static constexpr int kMostCounted = 1000000000;

private:
    template <typename Visit>
    void forEachStatistic(Visit visit);
    /// Brings every number read from the profile into what the game can have written: finite, in
    /// range, the level the one its experience reaches. Each repair is logged and stored back.
    void reconcileProgress();
};

/// The one profile record, created by the start-up work and kept for the whole run.
extern Settings* settings;
