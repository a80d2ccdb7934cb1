#pragma once
// What the player is told about their files: the profile or the saved match could not be written,
// or was put aside. The player starts the game from the desktop's menu and never sees its log, so
// each of these is said once a run in the message box, over whichever screen is up.

#include <functional>
#include <string>

class StorageNotices {
public:
    enum class Notice { ProfileNotKept, ProfileMovedAside, MatchNotSaved, MatchSetAside };

    /// Puts a notice's text on the running screen; false when it cannot be shown now (no screen
    /// yet, another box open), so that it is tried again. The game wires the message box in.
    using Presenter = std::function<bool(const std::string& text)>;
    static void setPresenter(Presenter presenter);

    /// The saved match could not be resumed (`problem` says why) and was kept as `copy` ("" when
    /// it could not be kept): one log line, and the player is told.
    static void savedMatchSetAside(const std::string& problem, const std::string& copy);
    /// The match in progress could not be written to the saved game.
    static void savedMatchNotWritten();

    /// Tries the store's unwritten values again and shows the first notice not yet shown,
    /// the store's own troubles included.
    static void poll();
    /// Polls every second from now on (the start-up calls it once the profile is read).
    static void watch();
    /// Forgets what was reported and shown (tests).
    static void reset();
};
