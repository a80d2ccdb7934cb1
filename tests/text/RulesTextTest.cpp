/*
 * Checks that the rules text follows the current language and is read from disk on every call, and
 * that the packaged rules mention the options by their on-screen names. The first test writes its
 * own files under the data directory, the second points the resource root at the source tree. Both
 * work through the Localization singleton, so the language has to be put back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Localization.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

namespace {

class RulesText : public EngineTest {
protected:
    void TearDown() override {
        // The language lives in a singleton and would otherwise carry over into the next test.
        Localization::getInstance()->fillValuesForLanguage(Localization::kEnglish);
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

std::string textOf(int language, const std::string& key) {
    for (const auto& [k, text] : Localization::textsFor(language))
        if (key == k) return text;
    return {};
}

}  // namespace

TEST_F(RulesText, ReadWholeAtEachCallFromTheLanguagesFile) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(dataDir() + "localization"));
    files->setResourceRoot(dataDir());
    Localization* loc = Localization::getInstance();

    loc->fillValuesForLanguage(Localization::kGerman);
    EXPECT_EQ(Localization::getGameRules(), "");  // missing file
    write(dataDir() + "localization/gamerules_en.txt", "first\nrules\n");
    write(dataDir() + "localization/gamerules_tr.txt", "kurallar");
    // German is still selected and has no file of its own here, so the English one is read.
    EXPECT_EQ(Localization::getGameRules(), "first\nrules\n");
    // No language is filled in again between the two reads, so a cached text would show up here.
    write(dataDir() + "localization/gamerules_en.txt", "second");
    EXPECT_EQ(Localization::getGameRules(), "second");
    loc->fillValuesForLanguage(Localization::kTurkish);
    EXPECT_EQ(Localization::getGameRules(), "kurallar");
}

TEST_F(RulesText, PackagedRulesExplainEveryOptionByItsOnScreenName) {
    eng::FileUtils::getInstance()->setResourceRoot(std::string(HEARTS_SOURCE_DIR) + "/assets/files/");
    Localization* loc = Localization::getInstance();
    for (int language : {Localization::kEnglish, Localization::kTurkish}) {
        loc->fillValuesForLanguage(language);
        const std::string rules = Localization::getGameRules();
        ASSERT_FALSE(rules.empty()) << language;
        for (const char* option : {"OPT_GP_PASS", "OPT_GP_JOD", "OPT_GP_QOS", "OPT_FIRST_ROUND_HEARTS", "OPT_GP_SHTCH"})
            EXPECT_NE(rules.find(textOf(language, option)), std::string::npos) << option << " in " << language;
    }
}
