/*
 * Checks what the app sends to the host for analytics and reminders, and how it handles two
 * messages coming back: the launch source and the request to free memory. Outgoing calls are read
 * from the scripted host's record, with class, signature and arguments. Incoming ones take effect
 * only once the engine thread runs a frame. ThirdPartyManager is a singleton, so the tests set its
 * cached fields by hand to start from a known state.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "app/LocalNotification.h"
#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "host/HostBridge.h"

using host::Value;

TEST_F(HostTest, EventsCarryTheFirstUseFlagAndTheLevel) {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    ThirdPartyManager* tpm = ThirdPartyManager::getInstance();
    Settings* profileRecord = settings;
    // Without a profile record the level has no source and is sent as -1; with the record back and
    // its level at 12, the next event carries 12.
    settings = nullptr;
    tpm->logEvent("APPLICATION_EVENT", "A", "L", 5, -1);
    settings = profileRecord;
    settings->level = 12;
    tpm->logEvent("GAME_EVENT", "B", "M", 6, 9);
    EXPECT_EQ(store->getIntegerForKey("FIRST_TIME", 1), 0);

    // The next run: the flag is worked out again and is 0 now.
    tpm->firstTimeCache = -1;
    // Both earlier events carried 1 although the store holds 0 by now, because the flag is cached
    // for the run. Setting the cache to -1 forces a fresh look at the store.
    tpm->logEvent("GAME_EVENT", "C", "N", 0, -1);
    tpm->logScreen("MainMenuScene");

    const auto events = scripted->callsOf("logEvent");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].className, "GoogleAnalyticsAdapter");
    EXPECT_EQ(events[0].signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIII)V");
    // After the three strings come the event's value, the first-use flag, the level and the last
    // argument of logEvent: here 5, 1, -1, -1.
    EXPECT_EQ(events[0].args, (std::vector<Value>{std::string("APPLICATION_EVENT"), std::string("A"),
                                                  std::string("L"), 5, 1, -1, -1}));
    EXPECT_EQ(events[1].args, (std::vector<Value>{std::string("GAME_EVENT"), std::string("B"), std::string("M"), 6, 1,
                                                  12, 9}));
    EXPECT_EQ(std::get<int>(events[2].args[4]), 0);
    ASSERT_EQ(scripted->callsOf("logScreen").size(), 1u);
    EXPECT_EQ(scripted->callsOf("logScreen")[0].args, (std::vector<Value>{std::string("MainMenuScene")}));

    // An installation that was used before a flag existed counts as not new.
    tpm->firstTimeCache = -1;
    // FIRST_TIME is put back to 1, so the 0 that the event carries has to come from the presence
    // of USED_BEFORE.
    store->setIntegerForKey("FIRST_TIME", 1);
    store->setIntegerForKey("USED_BEFORE", 0);
    tpm->logEvent("GAME_EVENT", "D", "O", 0, -1);
    EXPECT_EQ(std::get<int>(scripted->callsOf("logEvent").back().args[4]), 0);
}

TEST_F(HostTest, RemindersGoToTheActivityWithTheirThreeValues) {
    LocalNotification::show("Come back", 86400, 24);
    LocalNotification::cancel(48);
    ASSERT_EQ(scripted->calls().size(), 2u);
    EXPECT_EQ(scripted->calls()[0].className, "AppActivity");
    EXPECT_EQ(scripted->calls()[0].method, "showLocalNotification");
    // The order is text, delay in seconds, id. Cancelling sends the id alone, so 48 must be the
    // same id that was used to schedule.
    EXPECT_EQ(scripted->calls()[0].args, (std::vector<Value>{std::string("Come back"), 86400, 24}));
    EXPECT_EQ(scripted->calls()[1].signature, "(I)V");
    EXPECT_EQ(scripted->calls()[1].args, (std::vector<Value>{48}));
}

TEST_F(HostTest, LaunchSourceArrivesOnTheEngineThreadAndIsClearedWhenSent) {
    ThirdPartyManager* tpm = ThirdPartyManager::getInstance();
    scripted->raise({{"AppActivity", "cameFromNotification", {std::string("notification")}}});
    scripted->waitIdle();
    EXPECT_EQ(tpm->sourceOfAppLaunch, "None");  // not before the engine thread ran the task
    step(1);
    EXPECT_EQ(tpm->sourceOfAppLaunch, "notification");
    tpm->sendSourceOfAppLaunch();
    EXPECT_EQ(tpm->sourceOfAppLaunch, "None");
}

TEST_F(HostTest, MemoryCleanUpRunsOnceAfterASheetChange) {
    ThirdPartyManager* tpm = ThirdPartyManager::getInstance();
    std::vector<std::string> actions;
    tpm->setSink([&actions](const ThirdPartyManager::Event& e) {
        if (e.category == "MEMORY_EVENT") actions.push_back(e.action + (e.action == "MEMORY_CLEAR_IMAGE_FILE" ? " " + e.label : ""));
    });
    // The singleton may hold values from an earlier test, and the sheet name given next has to
    // count as a change.
    tpm->imageFileName = "None";
    tpm->imageFileIsInProgress = false;
    tpm->setImageFileName("main.plist");
    for (int i = 0; i < 2; ++i) scripted->raise({{"AppActivity", "clearMemoryOfGame", {}}});
    deliver(4);
    // Both requests log their start and end before any cleaning, which happens in a later frame.
    // The first deferred pass finds the changed sheet and cleans; the second finds nothing new and
    // reports NOTNEEDED.
    EXPECT_EQ(actions, (std::vector<std::string>{"MEMORY_CLEAR_STARTED", "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_STARTED",
                                                 "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_COMMON_FILE",
                                                 "MEMORY_CLEAR_IMAGE_FILE main.plist", "MEMORY_CLEAR_NOTNEEDED"}));
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("common-1.plist"));
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("main.plist"));

    // While a sheet is loading nothing is dropped.
    actions.clear();
    // The new name alone would call for a clean-up as above; only the progress flag holds it back.
    tpm->setImageFileName("wheel.plist");
    tpm->imageFileIsInProgress = true;
    scripted->raise({{"AppActivity", "clearMemoryOfGame", {}}});
    deliver(3);
    EXPECT_EQ(actions.back(), "MEMORY_CLEAR_NOTNEEDED");
    // The manager outlives the test, and a flag left set would block clean-ups in later ones.
    tpm->imageFileIsInProgress = false;
}
