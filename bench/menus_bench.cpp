// Scrolling the level list of a mode with 200 levels in the menus scene: each frame the
// scroll bar moves and the pooled items that leave the window are moved and refilled.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "menus/MenusScene.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kLevels = 200;
constexpr int kStepsPerSweep = 240;  ///< frames from one end of the list to the other

/// The menus scene with the level panel open on a mode of 200 levels, warmed by one sweep.
class ScrollingList {
  public:
    ScrollingList() {
        engine::Debug::SetStderrEnabled(false);
        engine::Preferences::Open(dir_.string());
        {
            engine::BuildScope scope;
            scenes::BuildMenusScene();
        }
        world_.Frame();
        LevelSelectionManager::Instance->modeLevels[0] = kLevels;
        DataManager::Instance()->SetUnlockedLevels(120);
        UiPanelManager::Instance->OpenUiNextPanel(4);
        world_.RunFor(0.5f);
        list_ = ListManager::Instance.get();
        for (int i = 0; i < 2 * kStepsPerSweep; ++i) Step();
    }
    ~ScrollingList() {
        engine::Preferences::Close();
        std::filesystem::remove_all(dir_);
    }
    /// The next scroll position of a back-and-forth sweep, then one frame.
    void Step() {
        const int phase = step_++ % (2 * kStepsPerSweep);
        const int along = phase < kStepsPerSweep ? phase : 2 * kStepsPerSweep - phase;
        list_->scrollbar->SetValue(static_cast<float>(along) / kStepsPerSweep);
        world_.Frame();
    }
    ListManager* list() const { return list_; }

  private:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("busgame-menus-bench-" + std::to_string(::getpid()));
    engine::World world_;
    ListManager* list_ = nullptr;
    int step_ = 0;
};

void BM_ScrollLevelListFrame(benchmark::State& state) {
    ScrollingList scene;
    const long before = g_allocations.load();
    for (auto _ : state) scene.Step();
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["pooled_items"] = scene.list()->numItems;
}
BENCHMARK(BM_ScrollLevelListFrame)->Unit(benchmark::kMicrosecond);

void BM_ReorderItemsByPos(benchmark::State& state) {
    ScrollingList scene;
    ListManager* list = scene.list();
    int step = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        list->ReorderItemsByPos(static_cast<float>(step++ % kStepsPerSweep) / kStepsPerSweep);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_call"] = static_cast<double>(g_allocations.load() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReorderItemsByPos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
