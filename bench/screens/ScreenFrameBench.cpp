// What one frame of a real screen costs to draw: the table in the middle of a trick, the main
// menu and the wheel, each drawn offscreen at 960x540 through the GL renderer on a fresh
// in-memory profile, with what moves there moving (the table's card in flight, a popup opening
// over the menu, the wheel).
// Reports the draw calls and triangles of a frame; the CPU time is the whole process's (the GL
// driver's threads included). Run: build/bench/bench_screens
// HEARTS_BENCH_FRAMES=N draws exactly N frames of each (for counting instructions under
// callgrind, where the search for a number of frames by time would settle on one);
// HEARTS_BENCH_SHOT=PREFIX writes each screen's frame to PREFIX-<screen>.png, so that two builds'
// frames can be compared pixel for pixel.

#include <GLES2/gl2.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "OffscreenBench.h"
#include "Common/Operations.h"
#include "app/Mission.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "cards/Card.h"
#include "cards/PlayoutRandom.h"
#include "cards/Shuffler.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/SyntheticInput.h"
#include "game/GameScreens.h"
#include "table/GameSceneVexo.h"

namespace {

constexpr float kFrame = 1.f / 30.f;

void steps(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::getInstance()->step(kFrame);
}

bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        steps(1);
    }
    return done();
}

// A fresh engine with the GL renderer, the packaged resources and an in-memory profile of a
// returning player; false (the benchmark skipped) without GL.
bool start(benchmark::State& state) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    if (!bench::startOffscreen(state, {960, 540})) return false;

    static const std::string dataDir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()) ? pattern + "/" : std::filesystem::temp_directory_path().string() + "/");
    }();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->reset();
    // The build's packaged resources, beside this program's folder (build/bench/ -> build/res/).
    files->setResourceRoot((std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "res").string() + "/");
    files->setSearchPaths({"1x/", ""});
    files->setWritablePath(dataDir);
    eng::KeyValueStore::openInMemory();
    // A returning player: the first start's gift is behind them.
    eng::KeyValueStore::getInstance()->setIntegerForKey("USED_BEFORE", 0);
    delete settings;
    settings = new Settings();
    GameScreens::registerAll();
    return true;
}

bool open(const std::string& name) {
    // The sheets the start-up loads before it opens a screen.
    Operations::ImageFileAdd("common-1.plist");
    const std::string sheet = ScreenCatalogue::sheetOf(name);
    if (!sheet.empty()) Operations::ImageFileAdd(sheet);
    eng::Scene* scene = ScreenCatalogue::create(name);
    if (!scene) return false;
    eng::Director::getInstance()->runWithScene(scene);
    return true;
}

// Draws the screen frame after frame and waits for the driver each time. The clock does not
// move, so the frames are alike; `move` (where given) changes what moves on that screen before
// each frame, as a card in flight or a spinning wheel would, so that what a renderer keeps from
// frame to frame is what it could keep in play.
void run(benchmark::State& state, const std::string& screen, const std::function<void()>& move = {}) {
    eng::Director* director = eng::Director::getInstance();
    for (auto _ : state) {
        if (move) move();
        director->setNeedsRedraw();
        director->step(0.f);
        glFinish();
    }
    state.counters["drawCalls"] = director->getRenderer()->lastFrameStats().drawCalls;
    state.counters["triangles"] = director->getRenderer()->lastFrameStats().triangles;
    if (const char* shot = std::getenv("HEARTS_BENCH_SHOT"))
        director->getRenderer()->readFrame().savePNG(std::string(shot) + "-" + screen + ".png");
    director->reset();
}

void TableMidTrickFrame(benchmark::State& state) {
    if (!start(state)) return;
    // The human leads or follows at once: no pass first, and the computer seats play fast.
    Mission::createMissions();
    Operations::setRandomSeed(7);
    // The same deal and the same plays at every run, so that two runs (and two builds) draw the
    // same trick.
    std::mt19937 deals(7);
    Shuffler::setSeedSource([&deals] { return static_cast<std::uint32_t>(deals()); });
    PlayoutRandom::seed(7);
    struct Unseed {
        ~Unseed() {
            Shuffler::setSeedSource(nullptr);
            PlayoutRandom::seed(std::nullopt);
        }
    } unseed;
    settings->passCards = false;
    settings->gameSpeed = 7;
    if (!open("table")) return state.SkipWithError("no table");
    steps(1);
    auto* table = eng::Director::getInstance()->getRunningScene()->getChildByName<GameSceneVexo>("GameSceneVexo");
    if (!table) return state.SkipWithError("no table");
    // Builds from before the table's phase object kept its flags as members; the paired
    // measurement compiles this file against those too.
    auto settled = [](const auto* t) {
        if constexpr (requires { t->phase(); })
            return !t->phase().cardMoving() && !t->phase().touchActive() && t->phase().handReady();
        else
            return !t->cardMoving && !t->touchActive && t->handReady;
    };
    auto whiteCard = [table, settled]() -> eng::Node* {
        if (!table->humanPlayerBox || !settled(table)) return nullptr;
        for (eng::Node* node : table->handCards)
            if (auto* card = static_cast<Card*>(node->getUserData()); card && card->playable) return node;
        return nullptr;
    };
    if (!stepUntil([&] { return whiteCard() != nullptr; }, 30)) return state.SkipWithError("the human never plays");
    steps(12);  // past the tap guard
    eng::Node* card = whiteCard();
    eng::testing::tap(card->convertToWorldSpace(eng::Vec2(18.f, card->getContentSize().height - 60.f)));
    stepUntil([table] { return table->tableCards.size() >= 2; }, 5);
    steps(3);
    // The last card played is still on its way to its place: it moves at every frame (moved
    // here, since the clock that would move it stands still).
    eng::Node* flying = table->tableCards.back();
    flying->stopAllActions();
    const eng::Vec2 at = flying->getPosition();
    int frame = 0;
    run(state, "table", [&] { flying->setPosition(at + eng::Vec2(static_cast<float>(++frame % 2), 0.f)); });
}

// The screen once its entrance is over, with the node named `moving` changed by `move` before
// each frame.
void ScreenFrame(benchmark::State& state, const std::string& name, const std::string& moving,
                 const std::function<void(eng::Node*)>& move) {
    if (!start(state)) return;
    if (!open(name)) return state.SkipWithError(("no screen " + name).c_str());
    steps(90);
    std::function<eng::Node*(eng::Node*)> find = [&](eng::Node* node) -> eng::Node* {
        if (node->getName() == moving) return node;
        for (eng::Node* child : node->getChildren())
            if (eng::Node* found = find(child)) return found;
        return nullptr;
    };
    eng::Node* node = find(eng::Director::getInstance()->getRunningScene());
    if (!node) return state.SkipWithError(("no " + moving + " on " + name).c_str());
    run(state, name, [&] { move(node); });
}

// The menu as a popup opens over it; the wheel as it spins.
void MenuFrame(benchmark::State& state) {
    int frame = 0;
    ScreenFrame(state, "menu", "privacyPolicyPopup", [&](eng::Node* popup) { popup->setScale(++frame % 2 ? 0.99f : 1.f); });
}
void WheelFrame(benchmark::State& state) {
    ScreenFrame(state, "wheel", "wheel", [](eng::Node* wheel) { wheel->setRotation(wheel->getRotation() + 1.f); });
}

void frames(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    if (const char* n = std::getenv("HEARTS_BENCH_FRAMES"); n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
}

}  // namespace

BENCHMARK(TableMidTrickFrame)->Apply(frames);
BENCHMARK(MenuFrame)->Apply(frames);
BENCHMARK(WheelFrame)->Apply(frames);
