// The desktop runner: parses the command line, installs the desktop host and hands the game's
// application delegate to the main loop.

#include <cstdio>
#include <memory>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "DemoApplication.h"
#include "DesktopRunner.h"
#include "app/AppShell.h"
#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "game/GameScreens.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<desktop::CommandLine> options = desktop::CommandLine::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "hearts: %s\n\n%s", error.c_str(), desktop::CommandLine::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options->demo) {
        desktop::DemoApplication demo;
        return desktop::DesktopRunner(*options).run(demo);
    }
    GameScreens::registerAll();
    if (!options->open.empty()) {
        if (!ScreenCatalogue::has(options->open)) {
            std::string names;
            for (const std::string& name : ScreenCatalogue::names()) names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "hearts: --open: no screen is called \"%s\"; the screens are: %s\n",
                         options->open.c_str(), names.c_str());
            return 2;
        }
        SplashScene::setFirstScreen(options->open);
    }
    AppShell* app = AppShell::startUp();
    host::DesktopHost::Options hostOptions;
    hostOptions.verbose = options->verbose;
    host::SimulatedAdNetwork::parseMode(options->ads, hostOptions.ads);
    hostOptions.launchSource = options->launchSource;
    // The host's files go to the writable directory, which --data-dir may move: the runner sets
    // it up first, so the host is made when the game launches.
    std::shared_ptr<host::DesktopHost> desktopHost;
    auto startHost = [&] {
        desktopHost = std::make_shared<host::DesktopHost>(hostOptions);
        host::HostBridge::setHost(desktopHost);
        desktopHost->start(*app);
    };
    const int code = options->autoplay > 0 ? desktop::AutoPlayer(*options).run(*app, startHost)
                                           : desktop::DesktopRunner(*options).run(*app, startHost);
    host::HostBridge::setHost(nullptr);
    desktopHost.reset();
    AppShell::shutDown();
    return code;
}
