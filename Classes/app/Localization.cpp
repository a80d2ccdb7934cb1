#include "app/Localization.h"

#include <cctype>

#include "engine/core/Application.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr size_t kFormattedLimit = 99;

// Cuts at most limit bytes without splitting a UTF-8 sequence, so a label never gets a broken
// character at its end.
std::string cutUtf8(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

}  // namespace

Localization::Localization() { fillValuesForLanguage(getLanguageCode()); }

Localization::~Localization() = default;

Localization* Localization::getInstance() {
    // A throwing fill leaves no instance behind; the next call simply tries again.
    static Localization instance;
    return &instance;
}

std::string Localization::localize(std::string key) {
    return getInstance()->values[key];
}

std::string Localization::localize(std::string key, std::string value) {
    std::string text = localize(std::move(key));
    // The value is put in literally: the text is never a format string (some hold a bare '%').
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return cutUtf8(std::move(text), kFormattedLimit);
}

int Localization::getLanguageCode() {
    // Before the game's delegate exists (tools, model tests) there is no device to ask.
    const eng::Application* app = eng::Application::getInstance();
    return languageIdForCode(app ? app->getCurrentLanguageCode() : std::string("en"));
}

int Localization::languageIdForCode(const std::string& code) {
    std::string primary;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (primary == "fr") return kFrench;
    if (primary == "de") return kGerman;
    if (primary == "pt") return kPortuguese;
    if (primary == "tr") return kTurkish;
    return kEnglish;
}

std::string Localization::getGameRules() {
    return eng::FileUtils::getInstance()->getStringFromFile(getInstance()->gameRulesFile);
}

std::span<const Localization::Entry> Localization::textsFor(int languageId) {
    switch (languageId) {
        case kTurkish: return textsTurkish();
        case kGerman: return textsGerman();
        case kPortuguese: return textsPortuguese();
        case kFrench: return textsFrench();
        default: return textsEnglish();
    }
}

void Localization::fillValuesForLanguage(int languageId) {
    const auto list = textsFor(languageId);
    std::unordered_map<std::string, std::string> filled;
    filled.reserve(list.size());
    for (const auto& [key, text] : list) filled.emplace(key, text);
    values = std::move(filled);
    gameRulesFile = languageId == kTurkish ? kRulesFileTurkish : kRulesFileEnglish;
}

void Localization::initialize() { fillValuesForLanguage(getLanguageCode()); }
