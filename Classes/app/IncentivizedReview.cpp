/*
 * Keeps the prompt's progress as "IR_" entries in the key-value store and its limits in one object
 * built on first access. The constructor loads the limits and counts the launch; getInstance then
 * applies the version reset, so show() reads counters already settled for the running version.
 * show() compares those counters with the limits and puts a RateView on the scene. The answer
 * returns through userChoseOption, which either ends the asking or restarts both counters for a
 * reminder round.
 */
#include "app/IncentivizedReview.h"

#include <rapidjson/document.h>

#include <climits>
#include <memory>

#include "app/FileOperation.h"
#include "app/IncentivizedReviewListener.h"
#include "app/RateView.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::unique_ptr<IncentivizedReview>& slot() {
    static std::unique_ptr<IncentivizedReview> instance;
    return instance;
}

// Gives each version its own flag: version 1.2 uses "IR_1.2". The compiled-in version stands in
// while no application object exists.
std::string versionKey() {
    const eng::Application* app = eng::Application::getInstance();
    return std::string("IR_") + (app ? app->getVersion() : std::string(HEARTS_APP_VERSION));
}

// A missing member, or one that is not an int (2.5, "3"), reads as 0, and a limit of 0 holds
// nothing back in show(). The caller must have checked that the value is an object.
int member(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

}  // namespace

IncentivizedReview* IncentivizedReview::getInstance() {
    if (!slot()) slot().reset(new IncentivizedReview());
    // Must follow construction: on a new version's first launch a stored 7 becomes 8 in the
    // constructor, and the reset then sets it to 1, which is this launch.
    slot()->applyNewVersionReset();
    return slot().get();
}

void IncentivizedReview::resetForTesting() { slot().reset(); }

IncentivizedReview::IncentivizedReview() {
    rapidjson::Document document;
    document.Parse(FileOperation::readBundledFile("review_config.json").c_str());
    // Empty text is a parse error too, so without the packaged file the limits stay 0, the address
    // stays empty and the launch is not counted.
    if (document.HasParseError()) return;
    // A const view: its member iterators compare without C++20's reversed-operator ambiguity.
    const rapidjson::Value& config = document;
    if (config.IsObject()) {
        auto android = config.FindMember("android");
        if (android != config.MemberEnd() && android->value.IsObject()) {
            const rapidjson::Value& a = android->value;
            launchLimit = member(a, "LaunchLimit");
            userEventLimit = member(a, "UserEventLimit");
            launchForReminding = member(a, "LaunchForReminding");
            reward = member(a, "Reward");
            auto link = a.FindMember("Url");
            if (link != a.MemberEnd() && link->value.IsString()) url = link->value.GetString();
        }
    }
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("IR_NumberOfLaunch", store->getIntegerForKey("IR_NumberOfLaunch", 0) + 1);
    // A diagnostic for the log, not for stdout, which belongs to the program's own output (the
    // scripted player's summary).
    eng::Log::info("LL: " + std::to_string(launchLimit) + "  UEL: " + std::to_string(userEventLimit) +
                   " LFR: " + std::to_string(launchForReminding) + " RW: " + std::to_string(reward) + " URL: " + url);
}

void IncentivizedReview::applyNewVersionReset() {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    const std::string key = versionKey();
    // The flag reads true until the reset has run once for this version, so later calls stop here.
    // A player marked as rated keeps that mark across updates.
    if (!store->getBoolForKey(key, true) || store->getBoolForKey("IR_UserRated", false)) return;
    store->setBoolForKey(key, false);
    store->setIntegerForKey("IR_NumberOfLaunch", 1);
    store->setBoolForKey("IR_InReminderMode", false);
    store->setIntegerForKey("IR_SignificantEventCount", 0);
    store->setBoolForKey("IR_UserRated", false);
}

void IncentivizedReview::addPopup(eng::Scene* scene) {
    RateView* view = RateView::create();
    if (!view || !scene) return;
    view->setAnchorPoint(eng::Vec2(0.f, 0.f));
    view->setPosition(eng::Vec2(0.f, 0.f));
    view->setContentSize(eng::Director::getInstance()->getVisibleSize());
    view->initOptions(reward);
    scene->addChild(view, INT_MAX);
}

bool IncentivizedReview::show(bool force, eng::Scene* scene, bool allowed, bool counted) {
    // The forced path ignores the scene argument, counts no event and does not notify the
    // listener.
    if (force) {
        addPopup(eng::Director::getInstance()->getRunningScene());
        return true;
    }
    // Counted ahead of the checks so that the present moment helps reach the limit: with a limit
    // of 3 and 2 stored, this call passes.
    if (!counted) userMadeSignificantEvent(1);
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    const int events = store->getIntegerForKey("IR_SignificantEventCount", 0);
    if (store->getBoolForKey("IR_UserRated", false)) return false;
    if (events < userEventLimit) return false;
    // A first decline cleared both counters, so in reminder mode the launches compared here are
    // those made since that decline.
    const int limit = store->getBoolForKey("IR_InReminderMode", false) ? launchForReminding : launchLimit;
    if (store->getIntegerForKey("IR_NumberOfLaunch", 0) < limit) return false;
    // True without a popup means the prompt is due; the counters are not cleared, so a later
    // allowed call can still show it.
    if (!allowed) return true;
    addPopup(scene);
    if (listener) listener->incentivizedReviewOnShow();
    return true;
}

void IncentivizedReview::rate() {
    if (listener) listener->incentivizedReviewOnRate();
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // Recorded before the page is tried, so a missing address or a failed opening does not bring
    // the prompt back.
    store->setBoolForKey("IR_UserRated", true);
    store->setBoolForKey("IR_InReminderMode", false);
    eng::Application* app = eng::Application::getInstance();
    if (url.empty()) {
        eng::Log::warn("IncentivizedReview: no store address configured; nothing to open");
    } else if (!app || !app->openURL(url)) {
        eng::Log::warn("IncentivizedReview: could not open the store page " + url);
    }
}

void IncentivizedReview::userChoseOption(bool rateIt) {
    if (rateIt) {
        rate();
        return;
    }
    if (listener) listener->incentivizedReviewOnDecline();
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // A second decline is stored as rated, which stops show() and the version reset for good. The
    // first one only switches to reminder mode.
    if (store->getBoolForKey("IR_InReminderMode", false)) {
        store->setBoolForKey("IR_UserRated", true);
        store->setBoolForKey("IR_InReminderMode", false);
    } else {
        store->setBoolForKey("IR_InReminderMode", true);
    }
    // Both start from zero, so the reminder needs userEventLimit new events as well as
    // launchForReminding new launches.
    store->setIntegerForKey("IR_SignificantEventCount", 0);
    store->setIntegerForKey("IR_NumberOfLaunch", 0);
}

// Works on the store alone, so counting an event neither creates the singleton nor counts a
// launch.
void IncentivizedReview::userMadeSignificantEvent(int count) {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("IR_SignificantEventCount", store->getIntegerForKey("IR_SignificantEventCount", 0) + count);
}
