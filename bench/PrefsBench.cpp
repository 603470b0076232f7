// Preferences store costs: a read served from the cache, and a durable write to a file store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SqlitePreferences.h"

namespace {

// A file store in a fresh temporary directory, removed afterwards.
class FileStore {
public:
    FileStore() {
        std::string pattern = "/tmp/prowl-bench-XXXXXX";
        dir_ = mkdtemp(pattern.data()) ? pattern : "/tmp";
        store_ = std::make_unique<prowl::SqlitePreferences>(dir_ + "/prefs.sqlite3");
        // A store about the size the game fills.
        for (int i = 0; i < 40; ++i) store_->SetInt("Key" + std::to_string(i), i);
        store_->SetInt("GameCredits", 1500);
        store_->SetString("NowSkin", "s7");
    }
    ~FileStore() {
        store_.reset();
        std::error_code ec;
        if (dir_ != "/tmp") std::filesystem::remove_all(dir_, ec);
    }
    prowl::SqlitePreferences& operator*() { return *store_; }

private:
    std::string dir_;
    std::unique_ptr<prowl::SqlitePreferences> store_;
};

void ReadIntFromCache(benchmark::State& state) {
    FileStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("GameCredits"));
}
BENCHMARK(ReadIntFromCache);

void ReadStringFromCache(benchmark::State& state) {
    FileStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).GetString("NowSkin"));
}
BENCHMARK(ReadStringFromCache);

// Each write is its own committed, synced transaction, as the game makes them.
void DurableWriteInt(benchmark::State& state) {
    FileStore store;
    int credits = 0;
    for (auto _ : state) (*store).SetInt("GameCredits", ++credits);
}
BENCHMARK(DurableWriteInt)->Unit(benchmark::kMicrosecond);

}  // namespace
