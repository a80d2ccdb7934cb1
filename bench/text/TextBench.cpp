// How much the per-frame text paths cost: looking a text up, filling a language, and the two
// chip-amount forms the player boxes and balances redraw.
#include <benchmark/benchmark.h>

#include "Common/moneyFormat.h"
#include "Common/timerOperations.h"
#include "app/Localization.h"
#include "engine/storage/KeyValueStore.h"

static void BM_Localize(benchmark::State& state) {
    // Called before the loop so that whatever the first call costs stays out of the timing.
    Localization::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(Localization::localize("MISSION_TYPE_ALL_OTHERS_MIN_POINTS"));
}
BENCHMARK(BM_Localize);

static void BM_FillLanguage(benchmark::State& state) {
    Localization* loc = Localization::getInstance();
    // The two languages take turns, so no pass asks for the one the previous pass filled.
    int id = Localization::kEnglish;
    for (auto _ : state) {
        loc->fillValuesForLanguage(id);
        id = id == Localization::kEnglish ? Localization::kFrench : Localization::kEnglish;
    }
}
BENCHMARK(BM_FillLanguage);

static void BM_MoneyGrouped(benchmark::State& state) {
    // The amount grows by one a pass (1234567, 1234568, ...), so a result is never asked for
    // twice.
    double amount = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(moneyFormat::money(amount++));
}
BENCHMARK(BM_MoneyGrouped);

static void BM_MoneyShort(benchmark::State& state) {
    double amount = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(moneyFormat::BytesToSize(amount++));
}
BENCHMARK(BM_MoneyShort);

static void BM_CountdownReading(benchmark::State& state) {
    eng::KeyValueStore::openInMemory();
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    // One call runs untimed, and only then is "time" set to 1: whatever the call left under that
    // key is overwritten before the timing begins.
    timerOperations::calculateTimeLeft(store, 3600, "");
    store->setIntegerForKey("time", 1);
    for (auto _ : state) benchmark::DoNotOptimize(timerOperations::calculateTimeLeft(store, 3600, ""));
}
BENCHMARK(BM_CountdownReading);
