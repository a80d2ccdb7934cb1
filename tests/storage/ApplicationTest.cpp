/*
 * Checks how an application picks its language code, which addresses it hands to the program
 * starter, when it resizes the director's frame and how an end request travels. Its tests build an
 * application on the stack and observe it through return values, a recording subclass or lambdas
 * installed in place of the real spawner and end handler. The environment variables and the
 * director outlive the application, so the tests that touch them put them in a known state
 * themselves.
 */
#include "engine/core/Application.h"
#include "support/QuietApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Director.h"

namespace {

// Records each size change with the frame the director had when the handler ran.
class SizeRecordingApplication : public QuietApplication {
public:
    void applicationScreenSizeChanged(int w, int h) override {
        // Read inside the handler on purpose: were the frame resized after the call, each line
        // would show the previous frame.
        const eng::Size frame = eng::Director::getInstance()->getFrameSize();
        sizes.push_back(std::to_string(w) + "x" + std::to_string(h) + " frame " +
                        std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height)));
    }
    std::vector<std::string> sizes;
};

TEST(Application, LanguageComesFromTheLocaleOrTheOverride) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The part before the separator counts, in lower case: PT_br gives pt. A digit (e1) or too
    // many letters (english) gives an empty code, as do C and POSIX.
    for (const Case& c : {Case{"tr_TR.UTF-8", "tr"}, Case{"de_DE@euro", "de"}, Case{"PT_br", "pt"},
                          Case{"fr", "fr"}, Case{"C", ""}, Case{"POSIX", ""}, Case{"", ""},
                          Case{"e1_US", ""}, Case{"english", ""}}) {
        EXPECT_EQ(eng::Application::languageFromLocale(c.locale), c.language) << c.locale;
    }

    QuietApplication app;
    EXPECT_EQ(eng::Application::getInstance(), &app);
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(app.getCurrentLanguageCode(), "tr");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // With LC_ALL set, tr won over LANG. LC_MESSAGES is cleared as well, because a value inherited
    // from the shell would also rank above LANG.
    EXPECT_EQ(app.getCurrentLanguageCode(), "de");
    ::setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    app.setLanguageOverride("pt_BR");
    EXPECT_EQ(app.getCurrentLanguageCode(), "pt");
    app.setLanguageOverride("not a language");
    // LANG is still C.UTF-8 here, so no locale can supply a code once the override has been turned
    // down.
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    ::unsetenv("LANG");
}

TEST(Application, OnlyWebAddressesReachTheSpawnerAsOneArgument) {
    QuietApplication app;
    std::vector<std::vector<std::string>> started;
    app.setSpawner([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
                                "http://", "https://a b", "http://x\n--help", "-http://x", "xdg-open"}) {
        EXPECT_FALSE(app.openURL(refused)) << refused;
    }
    EXPECT_TRUE(started.empty());

    EXPECT_TRUE(app.openURL("https://example.org/privacy?a=1&b=$(reboot);x"));
    EXPECT_TRUE(app.openURL("HTTP://example.org"));
    ASSERT_EQ(started.size(), 2u);
    // The characters $( ) ; & arrive untouched within a single argv element, so no shell has split
    // or expanded them.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy?a=1&b=$(reboot);x"}));

    // A spawner that reports failure makes openURL fail too, even for an accepted address.
    app.setSpawner([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(app.openURL("https://example.org"));
}

TEST(Application, OneCallResizesTheFrameBeforeTheHandlerRuns) {
    eng::Director::getInstance()->reset();
    SizeRecordingApplication app;
    app.changeScreenSize(540, 960);
    app.changeScreenSize(0, 0);  // minimised: the frame stays, the handler hears of it
    app.changeScreenSize(1920, 1080);
    EXPECT_EQ(app.sizes, (std::vector<std::string>{"540x960 frame 540x960", "0x0 frame 540x960",
                                                   "1920x1080 frame 1920x1080"}));
    eng::Director::getInstance()->reset();
}

TEST(Application, EndReachesTheRunner) {
    QuietApplication app;
    int ended = 0;
    app.setEndHandler([&] { ++ended; });
    EXPECT_FALSE(app.isEndRequested());
    app.end();
    EXPECT_TRUE(app.isEndRequested());
    EXPECT_EQ(ended, 1);
}

}  // namespace
