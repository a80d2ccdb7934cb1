// The desktop runner: parses the command line and drives the engine's frame loop.

#include <chrono>
#include <cstdio>
#include <thread>

#include "CommandLine.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

int main(int argc, char** argv) {
    CommandLine options;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fprintf(stderr, "hearts: %s\n%s", options.error().c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (options.help()) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (!options.headless()) {
        std::fputs("hearts: this build has no window yet; run with --headless\n", stderr);
        return 1;
    }
    if (!options.dataDir().empty()) eng::FileUtils::getInstance()->setWritablePath(options.dataDir());

    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
    for (int frame = 0; options.frames() == 0 || frame < options.frames(); ++frame) {
        if (director->isEndRequested()) break;
        director->step(static_cast<float>(director->getAnimationInterval()));
        if (options.frames() == 0) std::this_thread::sleep_for(interval);
    }
    director->reset();
    return 0;
}
