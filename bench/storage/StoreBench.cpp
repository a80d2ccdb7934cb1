// What a settlement or a screen change costs in the store: one durable set, one read, the
// profile block written after every deal, the record built at start-up, and one random draw.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Common/Operations.h"
#include "app/Settings.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Points the shared store at a new temporary directory for the lifetime of one benchmark.
class OnDisk {
public:
    OnDisk() {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "storebench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
        eng::KeyValueStore::openAt(dir_ + "/");
    }
    ~OnDisk() {
        // The store leaves the directory before its files are deleted.
        eng::KeyValueStore::openInMemory();
        std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
};

void SetIntegerOnDisk(benchmark::State& state) {
    OnDisk disk;
    int i = 0;
    // Counting up makes each pass store a new value.
    for (auto _ : state) eng::KeyValueStore::getInstance()->setIntegerForKey("bid", ++i);
}
BENCHMARK(SetIntegerOnDisk);

void GetIntegerOnDisk(benchmark::State& state) {
    OnDisk disk;
    // Written outside the timed loop, so that the reads find an existing key.
    eng::KeyValueStore::getInstance()->setIntegerForKey("bid", 500);
    for (auto _ : state) benchmark::DoNotOptimize(eng::KeyValueStore::getInstance()->getIntegerForKey("bid", 0));
}
BENCHMARK(GetIntegerOnDisk);

void SavePlayerInfoOnDisk(benchmark::State& state) {
    OnDisk disk;
    Settings record;
    for (auto _ : state) {
        ++record.experience;
        record.savePlayerInfo();
    }
}
BENCHMARK(SavePlayerInfoOnDisk)->Unit(benchmark::kMillisecond);

void BuildSettingsOnDisk(benchmark::State& state) {
    OnDisk disk;
    // Saves a profile first, so that the timed constructions have stored data to load. Each pass
    // also includes destroying the temporary record.
    Settings().savePlayerInfo();
    for (auto _ : state) benchmark::DoNotOptimize(Settings().coin);
}
BENCHMARK(BuildSettingsOnDisk)->Unit(benchmark::kMicrosecond);

void RandomNumberFromTheDevice(benchmark::State& state) {
    // Needs no store, so none is opened here.
    for (auto _ : state) benchmark::DoNotOptimize(Operations::getRandomNumber(0, 51));
}
BENCHMARK(RandomNumberFromTheDevice);

}  // namespace
