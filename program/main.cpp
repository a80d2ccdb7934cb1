// The desktop runner: parses the command line, installs the desktop host and hands the game's
// application delegate to the main loop.

#include <cstdio>
#include <memory>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "DataDirectory.h"
#include "DemoApplication.h"
#include "DesktopRunner.h"
#include "HugePageHeap.h"
#include "RunSeed.h"
#include "app/AppShell.h"
#include "app/ScreenCatalogue.h"
#include "app/SplashScene.h"
#include "game/GameScreens.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

int main(int argc, char** argv) {
    // Enough for the menu's textures and the driver's compiler; the heap grows as ever beyond.
    desktop::HugePageHeap::reserve(std::size_t{48} << 20);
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
    if (options->autoplay == 0 && !desktop::DesktopRunner::displayNamed(*options)) return 3;
    // Held until the program ends: the last writes of the shut-down still belong to this run.
    desktop::DataDirectory data;
    // The scripted player never plays on the player's own profile: without a directory named
    // it plays on a scratch one, its profile in memory.
    const bool scratch = options->autoplay > 0 && !desktop::DataDirectory::given(options->dataDir);
    const desktop::DataDirectory::Claim claim = scratch ? data.claimScratch(error) : data.claim(options->dataDir, error);
    if (claim != desktop::DataDirectory::Claim::Ready) {
        std::fprintf(stderr, "hearts: %s\n", error.c_str());
        return desktop::DataDirectory::exitStatus(claim);
    }
    if (options->demo) {
        desktop::DemoApplication demo;
        return desktop::DesktopRunner(*options).run(demo);
    }
    // The scripted player's deals follow its seed (1 unless given) in any case; a seed given
    // replays the whole run, the computer seats' search included, in the window too.
    std::optional<desktop::RunSeed> seeded;
    if (options->seedGiven || options->autoplay > 0) seeded.emplace(options->seed, options->seedGiven);
    AppShell* app = AppShell::startUp();
    host::DesktopHost::Options hostOptions;
    hostOptions.verbose = options->verbose;
    host::SimulatedAdNetwork::parseMode(options->ads, hostOptions.ads);
    hostOptions.launchSource = options->launchSource;
    // The host is made when the game launches, once the runner has its window.
    std::shared_ptr<host::DesktopHost> desktopHost;
    auto startHost = [&] {
        desktopHost = std::make_shared<host::DesktopHost>(hostOptions);
        host::HostBridge::setHost(desktopHost);
        desktopHost->start(*app);
    };
    const int code = options->autoplay > 0 ? desktop::AutoPlayer(*options, scratch).run(*app, startHost)
                                           : desktop::DesktopRunner(*options).run(*app, startHost);
    host::HostBridge::setHost(nullptr);
    desktopHost.reset();
    AppShell::shutDown();
    return code;
}
