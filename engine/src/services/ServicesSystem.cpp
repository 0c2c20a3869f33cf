/*
 * Runs delayed calls, counts the progress through scripted sequences, and tracks the full-screen
 * content and the banners of one world. Schedule files a call under its due time, and Input moves
 * the due ones to the main thread queue. A full-screen presentation goes through reserve, open and
 * release under one token, and the single slot refuses a second holder until it is released.
 */
#include "engine/services/ServicesSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/services/BannerView.h"

namespace engine {

namespace {
// Ten frames of 0.1 s add up to 0.9999999999999999, which would make a call due at 1 s wait one
// frame more.
constexpr double kDueSlack = 1e-9;  ///< s; absorbs rounding of the summed frame deltas
}

ServicesSystem::ServicesSystem(World& world) : world_(world), script_(Services::script()) {}

// Calls still in due_ are discarded with the system, and the end of life_ silences those already
// posted.
ServicesSystem::~ServicesSystem() = default;

ServicesSystem* ServicesSystem::ForCall(std::string_view what) {
    if (!MainThreadQueue::IsMainThread()) {
        Debug::LogError(std::string(what) + " must be called on the main thread; skipped");
        return nullptr;
    }
    World* world = World::Current();
    if (!world) {
        Debug::LogError(std::string(what) + " needs a running world; skipped");
        return nullptr;
    }
    return &world->System<ServicesSystem>();
}

void ServicesSystem::SetScript(ServiceScript script) {
    script_ = std::move(script);
    // Sequences of the new script start at their first entry; calls already scheduled still run.
    sequences_.clear();
}

double ServicesSystem::now() const {
    return world_.realtime();
}

void ServicesSystem::Schedule(float delay, std::function<void()> call) {
    if (!call) return;
    // A negative or NaN delay counts as zero.
    const double wait = delay > 0.0f ? static_cast<double>(delay) : 0.0;
    due_.emplace(now() + wait, std::move(call));
}

void ServicesSystem::Input() {
    const double limit = now() + kDueSlack;
    while (!due_.empty() && due_.begin()->first <= limit) {
        auto call = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        // The queue may outlive this system; a call left behind by it does nothing.
        world_.mainThreadQueue().Post([life = std::weak_ptr<bool>(life_), call = std::move(call)] {
            if (life.lock()) call();
        });
    }
}

// The last entry repeats: with a length of 3, the positions are 0, 1, 2, 2 and so on. A length of
// 0 gives 0, which is no valid index into an empty sequence.
std::size_t ServicesSystem::SequencePosition(const std::string& key, std::size_t length) const {
    if (length == 0) return 0;
    const auto it = sequences_.find(key);
    const std::size_t reached = it == sequences_.end() ? 0 : it->second;
    return std::min(reached, length - 1);
}

void ServicesSystem::AdvanceSequence(const std::string& key) {
    ++sequences_[key];
}

std::size_t ServicesSystem::TakeFromSequence(const std::string& key, std::size_t length) {
    // Read before advancing, or the first entry would be skipped.
    const std::size_t position = SequencePosition(key, length);
    AdvanceSequence(key);
    return position;
}

std::uint64_t ServicesSystem::ReserveFullScreen(FullScreenPresentation what,
                                                std::function<void()> closeNow) {
    // Zero is both the refusal and the mark of a free screen.
    if (screen_.token != 0) return 0;
    screen_ = Screen{nextToken_++, std::move(what), std::move(closeNow), false, false};
    return screen_.token;
}

// A token kept after its release no longer matches, so late calls with it do nothing.
bool ServicesSystem::HoldsFullScreen(std::uint64_t token) const {
    return token != 0 && screen_.token == token;
}

void ServicesSystem::OpenFullScreen(std::uint64_t token, bool pausesApplication) {
    // A second open must not get past here: it would find the application already paused by the
    // first, clear the paused flag, and the release would then not resume it.
    if (!HoldsFullScreen(token) || screen_.open) return;
    screen_.open = true;
    // One pause state: content pauses through Application, and resumes only what it paused.
    screen_.paused = pausesApplication && !Application::isPaused();
    if (screen_.paused) Application::SetPaused(true);
}

void ServicesSystem::ReleaseFullScreen(std::uint64_t token) {
    if (!HoldsFullScreen(token)) return;
    // Saved because the reset that follows clears it.
    const bool resume = screen_.paused;
    screen_ = Screen{};
    if (resume) Application::SetPaused(false);
}

const FullScreenPresentation* ServicesSystem::fullScreenContent() const {
    return screen_.open ? &screen_.what : nullptr;
}

bool ServicesSystem::CloseFullScreenContent() {
    // Content that is reserved but not yet open isn't closed.
    if (!screen_.open) return false;
    // The closer releases the screen itself; hold a copy, it may be replaced meanwhile.
    const std::function<void()> close = screen_.closeNow;
    if (close) {
        close();
    } else {
        ReleaseFullScreen(screen_.token);
    }
    return true;
}

void ServicesSystem::RegisterBanner(const std::shared_ptr<BannerView>& banner) {
    // Banners are held weakly, so the list doesn't keep them alive, and expired entries are
    // cleared at each registration.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(banner);
}

std::vector<BannerPresentation> ServicesSystem::VisibleBanners() const {
    std::vector<BannerPresentation> out;
    VisibleBanners(out);
    return out;
}

void ServicesSystem::VisibleBanners(std::vector<BannerPresentation>& out) const {
    // Entries are overwritten in place so a host that calls this every frame keeps its
    // strings' storage and allocates nothing once the banners are known.
    size_t count = 0;
    for (const auto& weak : banners_) {
        const auto banner = weak.lock();
        if (!banner || !banner->visible()) continue;
        if (count == out.size()) out.emplace_back();
        BannerPresentation& entry = out[count++];
        entry.adUnitId = banner->adUnitId();
        entry.size = banner->size();
        entry.position = banner->position();
    }
    // Drops entries left over from a call that found more visible banners.
    out.resize(count);
}

}  // namespace engine
