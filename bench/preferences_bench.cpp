/*
 * Times writing and reading one integer in a preferences store. Each benchmark opens its own store
 * in a temporary directory before its timed loop and skips if that fails; the store is closed and
 * the directory deleted when the function returns.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/data/Preferences.h"

namespace {

namespace fs = std::filesystem;

/// A store in a fresh temporary directory for the length of one benchmark.
class TempStore {
  public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so the path is kept only on success; an
        // empty root_ marks failure.
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
        opened_ = !root_.empty() && engine::Preferences::Open(root_.string());
    }
    ~TempStore() {
        engine::Preferences::Close();
        // With an error code, remove_all reports a failed deletion without throwing out of the
        // destructor.
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    bool opened() const { return opened_; }

  private:
    fs::path root_;
    bool opened_ = false;
};

/// One durable write: it returns once the value is synced to disk.
void BM_SetIntDurable(benchmark::State& state) {
    TempStore store;
    if (!store.opened()) {
        state.SkipWithError("no store in the temporary directory");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // The value grows with each write (1, 2, 3), so none repeats the stored one.
        if (!engine::Preferences::SetInt("Coins", ++value)) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    if (!store.opened()) {
        state.SkipWithError("no store in the temporary directory");
        return;
    }
    engine::Preferences::SetInt("Coins", 1500);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Preferences::GetInt("Coins"));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
