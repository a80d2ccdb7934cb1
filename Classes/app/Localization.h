#pragma once
// Every fixed text the game shows, in the device's language, and the name of the rules text
// that goes with it. Texts are compiled in; only the rules are read from a packaged file.

#include <span>
#include <string>
#include <unordered_map>
#include <utility>

class Localization {
public:
    /// One (key, text) pair of a language's list.
    using Entry = std::pair<const char*, const char*>;

    // Language ids. They are fixed: the lobby's caption pictures carry them in their names.
    static constexpr int kEnglish = 1;
    static constexpr int kTurkish = 2;
    static constexpr int kGerman = 5;
    static constexpr int kPortuguese = 6;
    static constexpr int kFrench = 7;

    static constexpr const char* kRulesFileEnglish = "localization/gamerules_en.txt";
    static constexpr const char* kRulesFileTurkish = "localization/gamerules_tr.txt";

    /// The one instance, built and filled for the device's language on first use.
    static Localization* getInstance();

    /// The text of key; a key without a text gives "" (and is remembered as such until the next fill).
    static std::string localize(std::string key);
    /// The text of key with value in place of its first "%s", at most 99 bytes long.
    static std::string localize(std::string key, std::string value);

    /// The language id of the device's language right now (not cached).
    static int getLanguageCode();
    /// The language id for a language code such as "de", "pt-BR" or "tr_TR".
    static int languageIdForCode(const std::string& code);

    /// The whole rules text for the filled language, read from its packaged file at each call
    /// ("" when the file is missing).
    static std::string getGameRules();

    /// Replaces every text and the rules file by those of the language (unknown ids mean English).
    void fillValuesForLanguage(int languageId);
    /// Fills again for the device's current language.
    void initialize();

    // The five lists; each holds the same keys.
    static std::span<const Entry> textsEnglish();
    static std::span<const Entry> textsTurkish();
    static std::span<const Entry> textsGerman();
    static std::span<const Entry> textsPortuguese();
    static std::span<const Entry> textsFrench();
    static std::span<const Entry> textsFor(int languageId);

    std::unordered_map<std::string, std::string> values;
    std::string gameRulesFile;

    ~Localization();

private:
    Localization();
};
