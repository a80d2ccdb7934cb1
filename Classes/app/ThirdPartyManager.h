#pragma once

#include <functional>
#include <string>

// The game's one door to analytics (and, later, ads and the rating prompt). Events go to a
// replaceable sink: the desktop host records them, tests read them.
class ThirdPartyManager {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        int value = 0;
        int secondValue = 0;
    };
    using Sink = std::function<void(const Event&)>;

    static ThirdPartyManager* getInstance();

    void logEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                  int secondValue);
    void logScreen(const std::string& name);
    // An empty sink drops events.
    void setSink(Sink sink);
    void setScreenSink(std::function<void(const std::string&)> sink);

    // Sprite-sheet bookkeeping for the memory clean-up: the last screen sheet loaded, whether
    // it changed since the last clean-up, and whether a load or unload is under way.
    void setImageFileName(const std::string& name);
    const std::string& getImageFileName() const { return imageFileName; }
    void setImageFileNameChanged(bool changed) { imageFileNameChanged = changed; }
    bool getImageFileNameChanged() const { return imageFileNameChanged; }
    void setImageFileIsInProgress(bool inProgress) { imageFileIsInProgress = inProgress; }
    bool getImageFileIsInProgress() const { return imageFileIsInProgress; }

    std::string imageFileName = "None";
    bool imageFileNameChanged = true;
    bool imageFileIsInProgress = false;
    // The first-use flag sent with every event; -1 until worked out.
    int firstTimeCache = -1;

private:
    ThirdPartyManager() = default;

    Sink sink_;
    std::function<void(const std::string&)> screenSink_;
};
