// Scrolling the level list of a mode with 200 levels in the menus scene: each frame the
// scroll bar moves and the pooled items that leave the window are moved and refilled.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "menus/MenusScene.h"
#include "support/AllocationCounter.h"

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
    bench::TimeFrames(state, [&scene] { scene.Step(); });
    state.counters["pooled_items"] = scene.list()->numItems;
}
BENCHMARK(BM_ScrollLevelListFrame)->Unit(benchmark::kMicrosecond);

void BM_ReorderItemsByPos(benchmark::State& state) {
    ScrollingList scene;
    ListManager* list = scene.list();
    int step = 0;
    bench::TimeFrames(
        state,
        [&] {
            list->ReorderItemsByPos(static_cast<float>(step++ % kStepsPerSweep) / kStepsPerSweep);
            benchmark::ClobberMemory();
        },
        "allocs/call");
}
BENCHMARK(BM_ReorderItemsByPos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
