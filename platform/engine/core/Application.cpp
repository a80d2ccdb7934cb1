/*
 * Gives the game's delegate its process-wide services: screen size, language, version, opening web
 * addresses and ending the main loop. The constructor publishes the instance through g_instance
 * and installs startDetached as the spawner, which openURL() calls once isOpenableURL() accepts
 * the address. Language and version lookups try their overrides first. The GL attributes sit in a
 * file-level global, so they can be set before an instance exists.
 */
#include "engine/core/Application.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace eng {
namespace {

Application* g_instance = nullptr;
GLContextAttrs g_glContextAttrs;

bool startDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Borrows the strings' buffers, so argv must stay unchanged until the spawn call returns; the
    // closing null marks the end of the array.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, hence strerror(rc) and not errno.
    if (rc != 0) {
        Log::error("application: cannot start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // The browser opener may outlive the call by seconds; reap it off the engine thread so that
    // it leaves no zombie behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

// Lowers only the text, so prefix must be given in lower case.
bool hasPrefixIgnoringCase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Application::Application() : spawner_(startDetached) { g_instance = this; }

Application::~Application() {
    // A later instance may have taken over the pointer; destroying an older one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

void Application::changeScreenSize(int width, int height) {
    if (width > 0 && height > 0)
        Director::getInstance()->setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
    applicationScreenSizeChanged(width, height);
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { g_glContextAttrs = attrs; }

GLContextAttrs Application::getGLContextAttrs() { return g_glContextAttrs; }

std::string Application::languageFromLocale(const std::string& locale) {
    size_t end = locale.find_first_of("_.@-");
    // Without a separator end is npos and the whole text is kept. "pt_BR.UTF-8" is cut to "pt",
    // while "C" and "POSIX" fail the length test with 1 and 5 letters.
    std::string language = locale.substr(0, end);
    if (language.size() < 2 || language.size() > 3) return "";
    for (char& c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

std::string Application::getCurrentLanguageCode() const {
    if (!languageOverride_.empty()) return languageOverride_;
    // The first variable that is set decides, as for any other program on the desktop.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but a set one ends the search even when unusable:
        // LC_ALL=C with LANG=de_DE gives "en".
        if (value && *value) {
            std::string language = languageFromLocale(value);
            return language.empty() ? "en" : language;
        }
    }
    return "en";
}

void Application::setLanguageOverride(const std::string& language) {
    languageOverride_ = languageFromLocale(language);
    if (!language.empty() && languageOverride_.empty())
        Log::warn("application: ignoring the language \"" + language + "\": expected a code such as en or tr");
}

std::string Application::getVersion() const {
    return versionOverride_.empty() ? std::string(HEARTS_APP_VERSION) : versionOverride_;
}

void Application::setVersionOverride(const std::string& version) { versionOverride_ = version; }

bool Application::isOpenableURL(const std::string& url) {
    size_t schemeLength = 0;
    if (hasPrefixIgnoringCase(url, "https://")) schemeLength = 8;
    else if (hasPrefixIgnoringCase(url, "http://")) schemeLength = 7;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::openURL(const std::string& url) {
    if (url.empty()) return false;
    if (!isOpenableURL(url)) {
        Log::warn("application: refusing to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // The address travels as one argument, with no shell to interpret it. True means the spawner
    // reported a start, not that a page opened.
    return spawner_ && spawner_({"xdg-open", url});
}

void Application::setSpawner(Spawner spawner) { spawner_ = std::move(spawner); }

void Application::end() {
    // Set before the handler runs, so a handler that checks isEndRequested() sees true; without a
    // handler the flag alone records the request.
    endRequested_ = true;
    if (endHandler_) endHandler_();
}

void Application::setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

}  // namespace eng
