#include "app/ThirdPartyManager.h"

#include <utility>

ThirdPartyManager* ThirdPartyManager::getInstance() {
    static ThirdPartyManager* instance = new ThirdPartyManager();
    return instance;
}

void ThirdPartyManager::logEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value, int secondValue) {
    if (sink_) sink_({category, action, label, value, secondValue});
}

void ThirdPartyManager::logScreen(const std::string& name) {
    if (screenSink_) screenSink_(name);
}

void ThirdPartyManager::setSink(Sink sink) { sink_ = std::move(sink); }

void ThirdPartyManager::setScreenSink(std::function<void(const std::string&)> sink) { screenSink_ = std::move(sink); }

void ThirdPartyManager::setImageFileName(const std::string& name) {
    if (name != imageFileName) imageFileNameChanged = true;
    imageFileName = name;
}
