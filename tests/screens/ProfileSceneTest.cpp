#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ScreenTest.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "cards/Hearts.h"
#include "app/SpriteSheets.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextInput.h"
#include "screens/ProfileScene.h"
#include "screens/SettingsScene.h"
#include "support/HeadlessTable.h"

namespace {

eng::KeyValueStore& store() { return *eng::KeyValueStore::getInstance(); }

// Decoding and encoding again gives the same bytes only for valid UTF-8.
bool validUtf8(const std::string& text) {
    std::string again;
    for (char32_t cp : eng::utf8::decode(text)) again += eng::utf8::encode(cp);
    return again == text;
}

class ProfileSceneTest : public ScreenTest {
protected:
    ProfileScene* screen() { return layer<ProfileScene>("ProfileScene"); }
    // The name field of whichever of the two screens is open.
    eng::ui::TextField* nameField() {
        if (auto* profile = screen()) return profile->nameField;
        auto* options = layer<SettingsScene>("SettingsScene");
        return options ? options->nameField : nullptr;
    }
    void startTyping() {
        reveal(nameField());
        tapOn(nameField());
        ASSERT_TRUE(nameField()->getAttachWithIME());
    }
    static std::string storedName() { return store().getStringForKey("name", "<none>"); }
    // The human's name as a match seated now writes it into the saved game, read back by a
    // parser that refuses invalid UTF-8.
    static std::string savedName() {
        HeadlessTable table;
        Hearts hearts;
        hearts.playTheGame(&table);
        rapidjson::Document saved(rapidjson::kObjectType);
        hearts.game->save(saved, saved.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        saved.Accept(writer);
        rapidjson::Document read;
        read.Parse<rapidjson::kParseValidateEncodingFlag>(text.GetString());
        if (read.HasParseError()) return "<not valid UTF-8>";
        return read["playerOrder"][3]["n"].GetString();
    }
};

// Typed, pasted or left over from an older store: whatever reaches the field leaves it as a
// name of at most twelve characters, whole characters, valid UTF-8, without control characters,
// and neither trimmed nor refused when empty.
TEST_F(ProfileSceneTest, NameIsCutAtTwelveCharactersAndStoredAsValidText) {
    struct Case {
        const char* what;
        const char* before;  // the stored name the field opens with
        const char* typed;
        int erase;           // backspaces before typing
        const char* stored;
    };
    const Case cases[] = {
        {"Turkish, 15 characters in 21 bytes", "", "Gülşen Çağlayanoğlu", 0, "Gülşen Çağla"},
        {"French, cut after an accented letter", "", "Françoise-Hélène", 0, "Françoise-Hé"},
        {"two-byte letters right at the limit", "", "ÇĞİÖŞÜçğıöşü", 0, "ÇĞİÖŞÜçğıöşü"},
        {"typed onto the old name", "Ayşe", " Nur Öztürk Kaya", 0, "Ayşe Nur Özt"},
        {"controls and a tab dropped", "", "Zo\x01\u00eb\tL\u0085\x7f\u2028ee", 0, "ZoëLee"},
        {"blanks kept", "", "  Ali  ", 0, "  Ali  "},
        {"cleared", "Ayşe", "", 4, ""},
        {"an old store's broken bytes and control", "Ay\xC5\x9F" "e\x01\xFF\xC3", "", 0, "Ayşe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().setStringForKey("name", c.before);
        settings->playerName = c.before;
        open("profile", 960, 540);
        startTyping();
        for (int i = 0; i < c.erase; ++i) eng::testing::pressKey(eng::KeyCode::BACKSPACE);
        eng::TextInput::dispatchText(c.typed);
        eng::testing::pressKey(eng::KeyCode::ENTER);
        EXPECT_FALSE(nameField()->getAttachWithIME());
        EXPECT_EQ(storedName(), c.stored);
        EXPECT_EQ(settings->playerName, c.stored);
        EXPECT_TRUE(validUtf8(storedName()));
        EXPECT_EQ(savedName(), c.stored);
    }
}

TEST_F(ProfileSceneTest, NameAndAvatarSurviveARestart) {
    const std::string file = dataDir() + eng::KeyValueStore::fileName();
    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    delete settings;
    settings = new Settings();
    open("profile", 540, 960);
    startTyping();
    for (std::size_t i = 0; i < eng::utf8::length(settings->playerName); ++i)
        eng::testing::pressKey(eng::KeyCode::BACKSPACE);
    eng::TextInput::dispatchText("Şükrü Öğüt");
    eng::testing::pressKey(eng::KeyCode::ENTER);
    screen()->pickerViewProfileIndexChanged(0, 20);

    // The next start: the store read back from its file into a new record.
    eng::KeyValueStore::openInMemory();
    ASSERT_TRUE(eng::KeyValueStore::openAt(file));
    delete settings;
    settings = new Settings();
    EXPECT_EQ(settings->playerName, "Şükrü Öğüt");
    EXPECT_EQ(settings->profileIndex, 20);
    EXPECT_EQ(settings->profileImageFile, "21.jpg");
    open("profile", 540, 960);
    EXPECT_EQ(nameField()->getString(), "Şükrü Öğüt");
}

// The back key while the keyboard is open only closes it, which commits the name; the next
// press leaves. Typing alone stores nothing.
TEST_F(ProfileSceneTest, BackKeyWhileTypingClosesTheKeyboardAndKeepsTheName) {
    for (const char* screenName : {"profile", "settings"}) {
        SCOPED_TRACE(screenName);
        store().setStringForKey("name", "Ali");
        settings->playerName = "Ali";
        open(screenName, 540, 960);
        const std::string layerName = runningScreen();
        startTyping();
        eng::TextInput::dispatchText(" Rıza");
        EXPECT_EQ(storedName(), "Ali");
        EXPECT_EQ(settings->playerName, "Ali");

        eng::testing::pressBack();
        step();
        EXPECT_EQ(runningScreen(), layerName);
        EXPECT_EQ(storedName(), "Ali Rıza");
        EXPECT_EQ(settings->playerName, "Ali Rıza");

        eng::testing::pressBack();
        step();
        EXPECT_EQ(runningScreen(), "MainMenuScene");
        EXPECT_EQ(settings->playerName, "Ali Rıza");
    }
}

// The way back of both screens, by the back button and by the back key: the screen recorded
// by the opener, the click, and which sheets are loaded afterwards.
TEST_F(ProfileSceneTest, WayBackLeadsToTheRecordedScreen) {
    struct Case {
        const char* screen;
        int recorded;  // -1: never written
        const char* target;
        const char* sheet;
        int clicks;
        bool profileSheetKept;
    };
    const Case cases[] = {
        {"profile", -1, "MainMenuScene", "main.plist", 1, false},
        {"profile", 1, "MainMenuScene", "main.plist", 1, false},
        {"profile", 2, "BetScene", "bet.plist", 1, false},
        {"profile", 4, "BetScene", "bet.plist", 1, false},
        {"profile", 5, "GameRoomsScene", "rooms.plist", 0, true},
        {"profile", 6, "MarketScene", "market.plist", 0, true},
        {"settings", -1, "MainMenuScene", "main.plist", 1, true},
        {"settings", 2, "BetScene", "bet.plist", 1, true},
        {"settings", 3, "BetScene", "bet.plist", 1, true},
        {"settings", 5, "GameRoomsScene", "rooms.plist", 1, true},
        {"settings", 6, "MarketScene", "market.plist", 1, true},
    };
    auto* frames = eng::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.recorded) + (byKey ? " key" : " button"));
            const std::string key = std::string(c.screen) + "Screen";
            profile.reset();
            profile = std::make_unique<InMemoryProfile>();
            if (c.recorded >= 0) store().setIntegerForKey(key, c.recorded);
            for (const char* sheet : {"main.plist", "bet.plist", "rooms.plist", "market.plist"})
                Operations::ImageFileRemove(sheet);
            // The opener loads the profile's sheet; the options screen has none, so the
            // profile's sheet only shows that it unloads nothing.
            Operations::ImageFileAdd("profile.plist");
            open(c.screen, 960, 540);
            if (byKey) {
                eng::testing::pressBack();
            } else {
                eng::Node* back = std::string(c.screen) == "profile" ? screen()->backButton
                                                                     : layer<SettingsScene>("SettingsScene")->backButton;
                reveal(back);
                tapOn(back);
            }
            step();
            EXPECT_EQ(runningScreen(), c.target);
            EXPECT_EQ(clicks(), c.clicks);
            EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(c.sheet));
            EXPECT_EQ(frames->isSpriteFramesWithFileLoaded("profile.plist"), c.profileSheetKept);
        }
    }
}

TEST_F(ProfileSceneTest, StatisticsAvatarAndHiddenAchievementsCorner) {
    settings->bandStats[1] = Settings::BandStats{4, 10, 321, 2};
    settings->bandStats[3] = Settings::BandStats{0, 0, 0, 0};
    open("profile", 960, 540);
    ProfileScene* profile = screen();
    EXPECT_EQ(profile->winValueLabels[1]->getString(), "6");
    EXPECT_EQ(profile->lostValueLabels[1]->getString(), "4");
    EXPECT_EQ(profile->totalPointsValueLabels[1]->getString(), "321");
    EXPECT_EQ(profile->moonShotValueLabels[1]->getString(), "2");
    EXPECT_EQ(profile->winValueLabels[3]->getString(), "0");

    // A swipe to the left by two avatars, released: the picker settles and the choice is kept.
    const int start = settings->profileIndex;
    auto& items = profile->avatarPicker->items;
    const float spacing = items[static_cast<std::size_t>(start + 1)]->getPositionX() -
                          items[static_cast<std::size_t>(start)]->getPositionX();
    const eng::Vec2 middle = centreOf(profile->avatarPicker);
    eng::testing::drag(middle, eng::Vec2(middle.x - 2.f * spacing - 10.f, middle.y), 8);
    step(20);
    EXPECT_EQ(settings->profileIndex, start + 2);
    EXPECT_EQ(store().getIntegerForKey("profile", -1), start + 2);
    EXPECT_EQ(settings->profileImageFile, Settings::avatarFiles()[static_cast<std::size_t>(start + 2)]);
    EXPECT_EQ(runningScreen(), "ProfileScene");
    EXPECT_EQ(clicks(), 0);

    for (auto [index, file] : {std::pair{20, "21.jpg"}, std::pair{21, "1.jpg"}, std::pair{0, "1.png"}}) {
        profile->pickerViewProfileIndexChanged(0, index);
        EXPECT_EQ(store().getIntegerForKey("profile", -1), index);
        EXPECT_EQ(settings->profileImageFile, file);
    }

    // The hidden button's corner clicks and does nothing else.
    tapOn(profile->achievementsButton);
    step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(runningScreen(), "ProfileScene");
}

TEST_F(ProfileSceneTest, TurningRearrangesHeadsPickerAndNameBlock) {
    open("profile", 540, 960);
    ProfileScene* profile = screen();
    const std::string twoLines = Localization::localize("TOTAL_POINTS");
    ASSERT_NE(twoLines.find('\n'), std::string::npos);
    EXPECT_EQ(profile->columnLabels[3]->getString(), twoLines);
    EXPECT_FLOAT_EQ(profile->avatarPicker->getContentSize().width, 540.f);

    turn(540, 960, false);
    turn(960, 540);
    EXPECT_EQ(profile->columnLabels[3]->getString(), "Total Points");
    // The picker keeps the window it was made in: its height is the new width.
    EXPECT_FLOAT_EQ(profile->avatarPicker->getContentSize().width, 960.f);
    EXPECT_FLOAT_EQ(profile->namePanel->getPositionX(), 0.8f * 960.f);
    EXPECT_FLOAT_EQ(profile->backButton->getPositionY(), 540.f - 37.f);

    // Turned twice within one glide: the last orientation's places win.
    turn(960, 540, false);
    turn(540, 960);
    EXPECT_EQ(profile->columnLabels[3]->getString(), twoLines);
    EXPECT_FLOAT_EQ(profile->namePanel->getPositionX(), 270.f);
    EXPECT_FLOAT_EQ(profile->backButton->getPositionY(), 960.f - 60.f);
}

TEST_F(ProfileSceneTest, FrenchColumnHeadsAreSmallerInBothOrientations) {
    speak("fr");
    open("profile", 960, 540);
    for (int turns = 0; turns < 2; ++turns) {
        for (eng::Label* head : screen()->columnLabels) EXPECT_FLOAT_EQ(head->getScale(), 0.75f);
        EXPECT_FLOAT_EQ(screen()->bandLabels[0]->getScale(), 1.f);
        EXPECT_FLOAT_EQ(screen()->winValueLabels[0]->getScale(), 1.f);
        turn(540, 960);
    }
}

}  // namespace
