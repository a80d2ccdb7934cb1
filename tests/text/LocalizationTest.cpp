/*
 * Checks the per-language text tables and the one shared Localization object that serves texts
 * from them. The table tests read textsFor directly and need no application, while the fixture
 * tests go through getInstance, fillValuesForLanguage and localize. The shared object outlives
 * each test, so the fixture sets the device language before a test and refills English after it.
 * Whatever a test adds to or changes in the values is gone by the next one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Localization.h"
#include "engine/core/Application.h"
#include "support/QuietApplication.h"

namespace {

// The ids have gaps: 3 and 4 name no language here and fall back to English when filled. Loops
// therefore go over this list instead of counting from 1.
const int kAllLanguages[] = {Localization::kEnglish, Localization::kTurkish, Localization::kGerman,
                             Localization::kPortuguese, Localization::kFrench};

// Searches the table itself, so the result does not depend on which language the shared object
// holds. A missing key records a failure and yields an empty string, which lets the calling test
// run on.
std::string textOf(int language, const std::string& key) {
    for (const auto& [k, text] : Localization::textsFor(language))
        if (key == k) return text;
    ADD_FAILURE() << "no key " << key << " in language " << language;
    return {};
}

bool isValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the character's length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0x80 matches no pattern and gets 0.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Rejecting length 0 also keeps the loop from standing still. The size check catches a
        // character cut off at the end and keeps s[i + k] in range below.
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { app.setLanguageOverride("en"); }
    // Refilling drops entries that a test left behind, such as MARK or the empty ones made by
    // looking up absent keys.
    void TearDown() override { Localization::getInstance()->fillValuesForLanguage(Localization::kEnglish); }
    QuietApplication app;
};

}  // namespace

// Letter case and anything after '-' or '_' are ignored, and unknown or empty codes give English.
// "french" also gives 1, so a match on the first two letters alone is not enough.
TEST(LocalizationLanguage, DeviceLanguageCodesMapToIds) {
    const std::pair<const char*, int> cases[] = {
        {"en", 1}, {"es", 1}, {"", 1}, {"ja", 1}, {"tr", 2}, {"tr_TR.UTF-8", 2}, {"de", 5},
        {"DE-at", 5}, {"pt", 6}, {"pt-BR", 6}, {"fr", 7}, {"fr_CA", 7}, {"french", 1}};
    for (const auto& [code, id] : cases) EXPECT_EQ(Localization::languageIdForCode(code), id) << code;
}

TEST_F(LocalizationTest, LanguageIsAskedOfTheDeviceAtEachCall) {
    app.setLanguageOverride("de_DE.UTF-8");
    EXPECT_EQ(Localization::getLanguageCode(), Localization::kGerman);
    app.setLanguageOverride("pt");
    EXPECT_EQ(Localization::getLanguageCode(), Localization::kPortuguese);
    app.setLanguageOverride("es");
    EXPECT_EQ(Localization::getLanguageCode(), Localization::kEnglish);
}

// The English set would hide a repeated key, but English is also in kAllLanguages, so the insert
// check in the loop catches it there.
TEST(LocalizationTables, EveryLanguageHoldsTheSameKeysWithTexts) {
    std::set<std::string> english;
    for (const auto& [key, text] : Localization::textsEnglish()) english.insert(key);
    // Adding or removing a key means changing this count and the ones in the fill tests.
    EXPECT_EQ(english.size(), 244u);
    EXPECT_TRUE(english.count("RULES_TITLE"));
    for (int language : kAllLanguages) {
        std::set<std::string> keys;
        for (const auto& [key, text] : Localization::textsFor(language)) {
            EXPECT_TRUE(keys.insert(key).second) << "duplicate " << key << " in " << language;
            EXPECT_FALSE(std::string(text).empty()) << key << " in " << language;
            EXPECT_TRUE(isValidUtf8(text)) << key << " in " << language;
        }
        EXPECT_EQ(keys, english) << "language " << language;
    }
}

TEST(LocalizationTables, PlaceholdersInEveryLanguage) {
    for (int language : kAllLanguages) {
        EXPECT_NE(textOf(language, "MM_ROUND_NO").find('@'), std::string::npos) << language;
        EXPECT_NE(textOf(language, "REWARDED_VIDEO_MESSAGE").find('@'), std::string::npos) << language;
        for (const char* key : {"GAME_BEAT", "GAME_YC", "GAME_RC"})
            EXPECT_NE(textOf(language, key).find("%s"), std::string::npos) << key << " " << language;
        for (const char* key : {"MISSION_TYPE_MAX_POINTS_TO_GET", "MISSION_TYPE_ALL_OTHERS_MIN_POINTS"}) {
            std::string text = textOf(language, key);
            const size_t at = text.find("@1");
            ASSERT_NE(at, std::string::npos) << key << " " << language;
            // The search must have succeeded first, since replace throws when given npos. Once
            // "@1" is gone no '@' may remain, so each of these texts holds exactly one
            // placeholder.
            text.replace(at, 2, "13");
            EXPECT_NE(text.find("13"), std::string::npos);
            EXPECT_EQ(text.find('@'), std::string::npos) << key << " " << language;
        }
    }
}

// Leading and trailing spaces, line breaks and spellings are all compared, so any edit to one of
// these texts has to be repeated here.
TEST(LocalizationTables, TextsKeepTheirExactBytes) {
    struct Case {
        int language;
        const char* key;
        const char* bytes;
    };
    // Some literals are split after a hex escape because the escape would swallow a following hex
    // digit: in "\xBC" "ckwunsch" the c would otherwise join the number.
    const Case cases[] = {
        {1, "TABLE", "TABLE "},
        {6, "TABLE", "MESA "},
        {1, "MOON_SHOT", "Moon\nShot"},
        {7, "MM_ROUND_NO", " Le Round: @"},
        {7, "OPT_GP_SET", "LES  R\xC3\x89GALES DE JEU"},
        {7, "OPT_SETTINGS", "LES R\xC3\x89GALES "},
        {5, "OPTION_THROW", " Doppeltippen"},
        {5, "popup_privacy_policy_positive", " AKZEPTANZ"},
        {2, "SHOOTERS_CHOICE_DESC_26PLUS", " Kaybeden oyunculara +26 puan eklenir"},
        {5, "NEW_LEVEL", "Herzlichen Gl\xC3\xBC" "ckwunsch! Jetzt haben Sie das n\xC3\xA4" "chste Level erreicht\xE2\x80\xA6"},
        {2, "NEW_LEVEL", "Tebrikler, Art\xC4\xB1k yeni bir seviyeye ula\xC5\x9Ft\xC4\xB1n\xC4\xB1z... "},
        {6, "GS_EXIT_GAME_CONFIRMATION_MSG", "Voc\xC3\xAA vai perder o jogo. Vyou oc\xC3\xAA quer sair do jogo?"},
        {1, "GB_SELECTTHREECARDS_NOPASS_VIDEO", "Start Without\nCard Pass"},
        {2, "MISSION_RESTART", "G\xC3\xB6revi\nBa\xC5\x9Ftan\nBa\xC5\x9Flat"},
        {1, "HELP_", " "},
        {1, "MM_GENERALWINS", "General Wins             55%"},
        {1, "MM_YOURWINS", "Your Wins                  "},
        {1, "MM_SETTINGS_EXIT_SMALL", " Settings & Exit"},
        {1, "UNLOCK_TABLE", "Unlock at level "},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(c.language, c.key), c.bytes) << c.key << " in " << c.language;

    // The no-break space before the question mark, and the line breaks around it.
    EXPECT_NE(textOf(7, "popup_privacy_policy_content").find("les annonces\xC2\xA0?\n\nNos partenaires"),
              std::string::npos);
    EXPECT_NE(textOf(2, "popup_admost_consent_content").find("i\xC5\x9Fleyebilir. \n\nKabul"), std::string::npos);
    EXPECT_NE(textOf(1, "popup_admost_consent_content").find("By givinh your consent"), std::string::npos);
}

TEST_F(LocalizationTest, FillChoosesTextsAndRulesFile) {
    struct Case {
        int id;
        const char* yes;
        const char* rules;
    };
    const Case cases[] = {
        {1, "YES", Localization::kRulesFileEnglish},     {2, "EVET", Localization::kRulesFileTurkish},
        {5, "JA", Localization::kRulesFileEnglish},      {6, "SIM", Localization::kRulesFileEnglish},
        {7, "OUI", Localization::kRulesFileEnglish},     {3, "YES", Localization::kRulesFileEnglish},
        {4, "YES", Localization::kRulesFileEnglish},     {0, "YES", Localization::kRulesFileEnglish},
        {-1, "YES", Localization::kRulesFileEnglish},    {100, "YES", Localization::kRulesFileEnglish},
    };
    Localization* loc = Localization::getInstance();
    // All cases fill the same object in turn. Id 3 comes right after French, so reading "YES"
    // there proves a real fallback to English and not a leftover text.
    for (const auto& c : cases) {
        loc->fillValuesForLanguage(c.id);
        EXPECT_EQ(Localization::localize("HELP_YES_UPPER"), c.yes) << c.id;
        EXPECT_EQ(loc->gameRulesFile, c.rules) << c.id;
        // An unchanged size shows that each fill replaces the earlier entries and does not add to
        // them.
        EXPECT_EQ(loc->values.size(), 244u);
    }
}

TEST_F(LocalizationTest, AbsentKeysReadEmptyUntilTheNextFill) {
    Localization* loc = Localization::getInstance();
    loc->fillValuesForLanguage(Localization::kEnglish);
    EXPECT_EQ(Localization::localize("NO_SUCH_KEY"), "");
    EXPECT_EQ(Localization::localize(""), "");
    // Looking up an absent key stores an empty entry for it, so the two lookups above raise 244 to
    // 246.
    EXPECT_EQ(loc->values.size(), 246u);
    loc->fillValuesForLanguage(Localization::kEnglish);
    EXPECT_EQ(loc->values.size(), 244u);
    EXPECT_FALSE(loc->values.count("NO_SUCH_KEY"));
}

TEST_F(LocalizationTest, ValueGoesInLiterallyAndIsCutOnACharacter) {
    Localization::getInstance()->fillValuesForLanguage(Localization::kEnglish);
    EXPECT_EQ(Localization::localize("GAME_YC", "30"), "You have 30 seconds");
    // Format directives in the value or a bare percent in the text stay as they are.
    EXPECT_EQ(Localization::localize("GAME_RC", "%d%n%s"), "Rival Has %d%n%s seconds");
    EXPECT_EQ(Localization::localize("MM_GENERALWINS", "x"), "General Wins             55%");
    EXPECT_EQ(Localization::localize("TABLE", "x"), "TABLE ");

    const std::string cut = Localization::localize("GAME_BEAT", std::string(200, '7'));
    // The result is limited to 99 bytes. "Beat Score: " takes 12 of them, which leaves room for 87
    // of the 200 sevens.
    EXPECT_EQ(cut, "Beat Score: " + std::string(99 - 12, '7'));

    std::string umlauts;
    for (int i = 0; i < 60; ++i) umlauts += "\xC3\xB6";
    // Sixty two-byte characters need 120 bytes, but only 87 are left after the prefix. Whole
    // characters fill 86 of these, giving 98 in total; a 99th byte would be half a character.
    const std::string cutUtf8 = Localization::localize("GAME_BEAT", umlauts);
    EXPECT_LE(cutUtf8.size(), 99u);
    EXPECT_GE(cutUtf8.size(), 98u);
    EXPECT_TRUE(isValidUtf8(cutUtf8));
}

TEST_F(LocalizationTest, OneInstanceFilledOnce) {
    Localization* first = Localization::getInstance();
    // The mark would vanish if a later getInstance or localize call filled the values again.
    first->values["MARK"] = "kept";
    EXPECT_EQ(Localization::getInstance(), first);
    EXPECT_EQ(Localization::localize("MARK"), "kept");
}

TEST_F(LocalizationTest, InitializeFollowsAChangedDeviceLanguage) {
    Localization* loc = Localization::getInstance();
    app.setLanguageOverride("tr_TR");
    // Changing the device language does not alter texts already filled; this call reads the
    // language again and loads its texts and rules file.
    loc->initialize();
    EXPECT_EQ(Localization::localize("TABLE"), "MASA ");
    EXPECT_EQ(loc->gameRulesFile, Localization::kRulesFileTurkish);
}

TEST(LocalizationFirstUse, FillsTheDeviceLanguageOfThatMoment) {
    // The instance lives for the whole process, so look at a first use in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test program anew for this statement, so no instance exists
    // yet in the child. The texts stay German after the switch to Turkish, while getLanguageCode
    // already reports Turkish. The child can hand back its findings only through the exit code,
    // which is 0 when all three conditions hold.
    EXPECT_EXIT(
        {
            QuietApplication app;
            app.setLanguageOverride("de");
            const bool german = Localization::localize("HELP_YES_UPPER") == "JA";
            app.setLanguageOverride("tr");
            const bool kept = Localization::localize("HELP_YES_UPPER") == "JA";
            std::exit(german && kept && Localization::getLanguageCode() == Localization::kTurkish ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
