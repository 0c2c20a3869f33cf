#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "GlDriverKeeper.h"
#include "PlaythroughTest.h"
#include "TextFit.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "menus/MenuKit.h"

#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Scripts/FuelScript.h"
#include "_Template/Scripts/GamePlayManager.h"

using namespace engine;

namespace playthrough_test {

namespace {

/// The menus, the garage and the town as a player sees them at 1280 × 720, written where the
/// build keeps them (the CI run keeps the folder) and checked at a few known places.
class ScreenshotTest : public PlaythroughTest {
  protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        PlaythroughTest::SetUp();
        std::filesystem::create_directories(BUSGAME_SCREENSHOT_DIR);
    }

    /// Draws a few frames in a window and reads the last one back.
    void Shoot(const std::string& name) {
        const std::string path = std::string(BUSGAME_SCREENSHOT_DIR) + "/" + name + ".png";
        // In the scene being shot: one made before its load went with the scene before.
        GameObject::Create("Driver")->AddComponent<testing_support::GlDriverKeeper>();
        WindowOptions options;
        options.frames = 3;
        options.screenshotPath = path;
        const WindowRun run = RunWindow(world, options);
        ASSERT_TRUE(run.opened);
        ASSERT_TRUE(run.screenshotWritten);
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_TRUE(ImageConversion::LoadImage(shot, bytes));
        ASSERT_EQ(shot.width(), 1280);
        ASSERT_EQ(shot.height(), 720);
    }
    /// The pixel at screen point `p` (origin bottom left, as the cameras and canvases count).
    Color32 At(Vector3 p) const {
        return Color32(shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
    /// The pixel at the centre of an overlay canvas's rect (its world space is screen pixels).
    Color32 AtCentreOf(const Button* button) const {
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        Vector3 corners[4];
        button->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return At((corners[0] + corners[2]) * 0.5f);
    }
    /// Distinct colours on a coarse grid: a blank or one-colour frame has one or two.
    int Colours() const {
        std::set<std::uint32_t> seen;
        for (int y = 4; y < shot.height(); y += 24)
            for (int x = 4; x < shot.width(); x += 24) {
                const Color32 c(shot.GetPixel(x, y));
                seen.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
            }
        return static_cast<int>(seen.size());
    }
    static bool Near(Color32 a, Color b, int within = 24) {
        const Color32 c(b);
        return std::abs(a.r - c.r) <= within && std::abs(a.g - c.g) <= within &&
               std::abs(a.b - c.b) <= within;
    }

    /// A widget's rectangle on the screen, in pixels.
    struct ScreenRect {
        const Transform* widget;
        Vector3 min, max;
    };
    static ScreenRect RectOf(const GameObject* object) {
        Vector3 corners[4];
        object->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return {object->transform(), corners[0], corners[2]};
    }
    /// Every button a player can press now and the HUD's readouts: no two may cover each other
    /// (a widget may hold its own buttons).
    static void ExpectNothingOverlaps(const std::vector<std::string>& readouts) {
        std::vector<ScreenRect> rects;
        for (const Button* button : Object::FindObjectsOfType<Button>())
            if (button->gameObject()->activeInHierarchy() && button->interactable())
                rects.push_back(RectOf(button->gameObject()));
        for (const std::string& name : readouts) {
            const GameObject* object = GameObject::Find(name);
            if (object && object->activeInHierarchy()) rects.push_back(RectOf(object));
        }
        ASSERT_GT(rects.size(), 4u);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const ScreenRect& a = rects[i];
                const ScreenRect& b = rects[j];
                if (a.widget->IsChildOf(b.widget) || b.widget->IsChildOf(a.widget)) continue;
                const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y &&
                                     b.min.y < a.max.y;
                EXPECT_FALSE(overlap)
                    << a.widget->gameObject()->name << " covers " << b.widget->gameObject()->name;
            }
    }

    /// The part of a button a player sees: its rect clipped by the mask it lies in (a scrolled
    /// list's window). False when the mask hides it all.
    static bool ShownRect(const Button* button, Rect& shown) {
        shown = button->GetComponent<RectTransform>()->worldRect();
        const Mask* mask = button->GetComponentInParent<Mask>();
        if (!mask) return true;
        const Rect window = mask->GetComponent<RectTransform>()->worldRect();
        if (!window.Overlaps(shown)) return false;
        shown = Rect::MinMaxRect(
            std::max(shown.xMin(), window.xMin()), std::max(shown.yMin(), window.yMin()),
            std::min(shown.xMax(), window.xMax()), std::min(shown.yMax(), window.yMax()));
        return true;
    }
    /// The buttons under `root` that a player can press lie on the screen and apart.
    static void ExpectButtonsApart(const GameObject* root) {
        const Rect screen(0, 0, 1280, 720);
        std::vector<std::pair<const Button*, Rect>> buttons;
        for (const Button* button : root->GetComponentsInChildren<Button>()) {
            Rect shown;
            if (button->interactable() && ShownRect(button, shown))
                buttons.emplace_back(button, shown);
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Rect& a = buttons[i].second;
            const std::string& name = buttons[i].first->gameObject()->name;
            EXPECT_TRUE(screen.Contains(a.min()) && screen.Contains(a.max())) << name;
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(a.Overlaps(buttons[j].second))
                    << name << " covers " << buttons[j].first->gameObject()->name;
        }
    }
    /// Every slider on the screen fills no more than its track.
    static void ExpectSlidersInTheirTracks() {
        for (const Slider* slider : Object::FindObjectsOfType<Slider>()) {
            const RectTransform* fill = slider->fillRect.get();
            if (!slider->gameObject()->activeInHierarchy() || !fill) continue;
            const Rect track = slider->GetComponent<RectTransform>()->worldRect();
            const Rect shown = fill->worldRect();
            EXPECT_TRUE(shown.xMin() >= track.xMin() - 1.0f &&
                        shown.xMax() <= track.xMax() + 1.0f &&
                        shown.yMin() >= track.yMin() - 1.0f && shown.yMax() <= track.yMax() + 1.0f)
                << slider->gameObject()->name << "'s fill runs out of its track";
        }
    }
    /// A panel shown while the bus can still be driven lies over none of the buttons around it.
    static void ExpectNoControlUnder(const GameObject* panel) {
        const Rect area = panel->GetComponent<RectTransform>()->worldRect();
        for (const Button* button : Object::FindObjectsOfType<Button>()) {
            if (!button->gameObject()->activeInHierarchy() || !button->interactable()) continue;
            if (button->transform()->IsChildOf(panel->transform())) continue;
            EXPECT_FALSE(area.Overlaps(button->GetComponent<RectTransform>()->worldRect()))
                << panel->name << " covers " << button->gameObject()->name;
        }
    }
    /// Every label on the screen fits its box as the window lays it out: no line runs wider
    /// and the lines take no more height than the box has.
    static void ExpectTextsFit() {
        for (const TextBase* text : Object::FindObjectsOfType<TextBase>()) {
            if (!text->isActiveAndEnabled() || text->text().empty()) continue;
            const Canvas* canvas = text->GetComponentInParent<Canvas>();
            if (!canvas || canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay)
                continue;  // labels in the world are sized in metres
            const testing_support::TextFit fit = testing_support::FitOf(*text);
            EXPECT_TRUE(fit.fits) << text->gameObject()->name << " \"" << text->text()
                                  << "\": " << fit.lines << " lines in "
                                  << text->GetComponent<RectTransform>()->worldRect().height
                                  << " px";
        }
    }

    /// A panel of the gameplay screen, shot: its buttons apart and every label on screen fits;
    /// one the player drives on beside also leaves every control around it free.
    void ShootPanel(const std::string& name, const GameObject* panel, bool drivingGoesOn) {
        SCOPED_TRACE(name);
        Shoot(name);
        EXPECT_GT(Colours(), 6);
        if (panel) ExpectButtonsApart(panel);
        if (panel && drivingGoesOn) ExpectNoControlUnder(panel);
        ExpectSlidersInTheirTracks();
        ExpectTextsFit();
    }

    Texture2D shot;
};

/// The gameplay screen's readouts beside its buttons.
const std::vector<std::string> kGameplayReadouts = {
    "FuelGauge",  "DamageGauge",    "CapacityGauge",     "Coins",          "MiniMap",
    "CompassBar", "ObjectivePanel", "CheckpointCounter", "CountDownTimer", "Dashboard"};

TEST_F(ScreenshotTest, TheMenusMainPanel) {
    SceneManager::LoadScene(1);
    ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 3.0f));
    RunFor(0.3f);
    ASSERT_TRUE(Click("DailyReward/Back"));
    RunFor(0.3f);
    Shoot("menus_main_panel");
    EXPECT_GT(Colours(), 12);
    EXPECT_TRUE(Near(AtCentreOf(FindButton("MainPanel/Play")), scenes::menu::palette::kButton, 40));
}

TEST_F(ScreenshotTest, TheGarage) {
    SceneManager::LoadScene(1);
    ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 3.0f));
    RunFor(0.3f);
    ASSERT_TRUE(Click("DailyReward/Back"));
    ASSERT_TRUE(Click("MainPanel/Play"));
    ASSERT_TRUE(Click("ModePanel/Bus Stops"));
    RunFor(0.5f);
    Shoot("garage");
    EXPECT_GT(Colours(), 12);
    // The bus on the turntable stands in front of the showroom's backdrop.
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Color32 bus = At(camera->WorldToScreenPoint({0.0f, 1.5f, 0.0f}));
    EXPECT_FALSE(Near(bus, camera->backgroundColor, 12));
}

TEST_F(ScreenshotTest, TheGameplayScene) {
    SceneManager::LoadScene(2);
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f));
    RunFor(0.5f);
    ASSERT_TRUE(Click("OK"));
    RunFor(0.5f);
    Shoot("gameplay");
    EXPECT_GT(Colours(), 20);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    BusController* bus = Object::FindObjectOfType<BusController>();
    ASSERT_NE(bus, nullptr);
    // The bus in its livery, the road beside it and the HUD's green pedal over the town.
    const Transform* t = bus->transform();
    // The camera looks at the bus's back, whose livery is broken by the rear window: some point
    // up the middle of the back shows the orange paint.
    bool livery = false;
    for (float h = 0.5f; h <= 3.0f && !livery; h += 0.25f) {
        const Color32 body = At(camera->WorldToScreenPoint(t->position() + t->up() * h));
        livery = body.r > 150 && body.b < 90;
    }
    EXPECT_TRUE(livery) << "the bus's orange livery";
    const Color32 road = At(camera->WorldToScreenPoint(t->position() - t->right() * 3.5f));
    EXPECT_LT(std::abs(road.r - road.b), 24) << "grey tarmac";
    EXPECT_LT(road.r, 140) << "grey tarmac";
    const Button* throttle = FindButton("Throttle");
    ASSERT_NE(throttle, nullptr);
    const Color pedal = throttle->GetComponent<Image>()->color();
    const Color32 drawn = AtCentreOf(throttle);
    EXPECT_TRUE(Near(drawn, pedal * 0.9f, 40))
        << int(drawn.r) << " " << int(drawn.g) << " " << int(drawn.b);
    ExpectNothingOverlaps(kGameplayReadouts);
}

/// A panel of the menus: the buttons that bring it up from the main panel, and its name.
struct MenuScreen {
    const char* name;
    std::vector<const char*> clicks;
    const char* panel;
};

std::ostream& operator<<(std::ostream& out, const MenuScreen& screen) {
    return out << screen.name;
}

class MenuScreenTest : public ScreenshotTest, public ::testing::WithParamInterface<MenuScreen> {};

TEST_P(MenuScreenTest, ShowsItsPanelWithNothingCoveredOrCut) {
    const MenuScreen& screen = GetParam();
    SceneManager::LoadScene(1);
    ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 3.0f));
    RunFor(0.3f);
    for (const char* button : screen.clicks) ASSERT_TRUE(Click(button)) << button;
    WaitForAdOverlay();
    RunFor(0.5f);
    const GameObject* panel = GameObject::Find(screen.panel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    SCOPED_TRACE(screen.name);
    Shoot(std::string("menus_") + screen.name);
    EXPECT_GT(Colours(), 4);
    ExpectButtonsApart(panel);
    ExpectSlidersInTheirTracks();
    ExpectTextsFit();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuScreenTest,
    ::testing::Values(MenuScreen{"daily_reward", {}, "DailyReward"},
                      MenuScreen{"mode", {"DailyReward/Back", "MainPanel/Play"}, "ModePanel"},
                      MenuScreen{"levels",
                                 {"DailyReward/Back", "MainPanel/Play", "ModePanel/City To City",
                                  "GaragePanel/VehiclesPanel/GoOn/Levels"},
                                 "LevelPanel"},
                      MenuScreen{"store", {"DailyReward/Back", "MainPanel/Store"}, "Store"},
                      MenuScreen{
                          "settings", {"DailyReward/Back", "MainPanel/Settings"}, "SettingsPanel"},
                      MenuScreen{"exit", {"DailyReward/Back", "MainPanel/Exit"}, "ExitPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A screen of the gameplay scene a player meets on the way through a level: how to get there
/// from the scene's start (the mission dismissed) and the panel whose buttons it checks.
class GameplayScreenTest;
struct GameplayScreen {
    const char* name;
    /// Brings the screen up; returns the panel shown, null when it did not come up.
    GameObject* (*open)(GameplayScreenTest& test);
    bool drivingGoesOn = false;  ///< the panel stands beside the driving controls
};

std::ostream& operator<<(std::ostream& out, const GameplayScreen& screen) {
    return out << screen.name;
}

class GameplayScreenTest : public ScreenshotTest,
                           public ::testing::WithParamInterface<GameplayScreen> {
  public:
    /// The bus driven onto the first stop, shot while its camera shows the passengers boarding.
    GameObject* ArriveAtTheFirstStop() {
        bus = Object::FindObjectOfType<BusController>();
        GameObject* stop = GameObject::Find("BusStopsParent/DepotSquare/DepotSquare_Trigger");
        if (!bus || !stop) return nullptr;
        bus->transform()->SetPosition(stop->transform()->position() + Vector3{0.0f, 0.6f, 0.0f});
        if (!RunUntil([&] { return bus->isCinematicActive; }, 20.0f)) return nullptr;
        RunFor(1.5f);
        return hud->gameObject();
    }
    /// The bus driven into the customisation station beside the depot: its panel opens.
    GameObject* DriveIntoTheStation() {
        bus = Object::FindObjectOfType<BusController>();
        GameObject* station = GameObject::Find("Environment/MOTA_CustomizationStation");
        MOTA_UIManager* vehicleUi = MOTA_UIManager::Instance();
        if (!bus || !station || !vehicleUi || !vehicleUi->customization) return nullptr;
        bus->transform()->SetPosition(station->transform()->position());
        GameObject* panel = vehicleUi->customization.get();
        return RunUntil([&] { return panel->activeInHierarchy(); }, 5.0f) ? panel : nullptr;
    }
    /// The offer the HUD made, named `prefab`.
    static GameObject* Offer(const std::string& prefab) {
        for (FuelScript* offer : Object::FindObjectsOfType<FuelScript>())
            if (offer->gameObject()->name.rfind(prefab, 0) == 0) return offer->gameObject();
        return nullptr;
    }
    /// A level flow panel, once it is up and the interstitial before it has gone.
    GameObject* LevelPanel(int slot) {
        Canvas* panel = GamePlayManager::Instance()->gamePanels[static_cast<size_t>(slot)].get();
        if (!RunUntil([&] { return panel->gameObject()->activeSelf(); }, 15.0f)) return nullptr;
        WaitForAdOverlay();
        return panel->gameObject();
    }
    bool Press(const char* button) { return Click(button); }
    UIManager* Hud() const { return hud; }
};

TEST_P(GameplayScreenTest, ShowsItsPanelWithNothingCoveredOrCut) {
    const GameplayScreen& screen = GetParam();
    SceneManager::LoadScene(2);
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f));
    RunFor(0.5f);
    hud = UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    if (std::string(screen.name) != "mission") {
        ASSERT_TRUE(Click("OK"));
    }
    GameObject* panel = screen.open(*this);
    ASSERT_NE(panel, nullptr);
    ShootPanel(std::string("gameplay_") + screen.name, panel, screen.drivingGoesOn);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GameplayScreenTest,
    ::testing::Values(
        GameplayScreen{
            "mission",
            [](GameplayScreenTest&) { return UIManager::Instance()->MissionStatement.get(); }},
        GameplayScreen{"pause",
                       [](GameplayScreenTest& test) {
                           return test.Press("PauseButton") ? test.Hud()->PausePanel.get()
                                                            : nullptr;
                       }},
        GameplayScreen{"options",
                       [](GameplayScreenTest& test) {
                           return test.Press("Options") ? MOTA_UIManager::Instance()->settings.get()
                                                        : nullptr;
                       },
                       true},
        GameplayScreen{"customisation",
                       [](GameplayScreenTest& test) { return test.DriveIntoTheStation(); }, true},
        GameplayScreen{"customisation_upgrades",
                       [](GameplayScreenTest& test) {
                           GameObject* panel = test.DriveIntoTheStation();
                           return panel && test.Press("Upgrades Tab") ? panel : nullptr;
                       },
                       true},
        GameplayScreen{"customisation_tuning",
                       [](GameplayScreenTest& test) {
                           GameObject* panel = test.DriveIntoTheStation();
                           return panel && test.Press("Tuning Tab") ? panel : nullptr;
                       },
                       true},
        GameplayScreen{"stop",
                       [](GameplayScreenTest& test) { return test.ArriveAtTheFirstStop(); }},
        GameplayScreen{"fuel_offer",
                       [](GameplayScreenTest&) {
                           UIManager::Instance()->FuelPanel();
                           return GameplayScreenTest::Offer("FuelOffer");
                       }},
        GameplayScreen{"repair_offer",
                       [](GameplayScreenTest&) {
                           UIManager::Instance()->RepairPanel();
                           return GameplayScreenTest::Offer("RepairOffer");
                       }},
        GameplayScreen{"win",
                       [](GameplayScreenTest&) {
                           // As the route's end point shows it.
                           GameObject* win = UIManager::Instance()->WinPanel.get();
                           win->SetActive(true);
                           return win;
                       }},
        GameplayScreen{"level_complete",
                       [](GameplayScreenTest& test) {
                           UIManager::Instance()->WinPanel->SetActive(true);
                           return test.Press("Continue")
                                      ? test.LevelPanel(GamePlayManager::kCompletePanel)
                                      : nullptr;
                       }},
        GameplayScreen{"fail",
                       [](GameplayScreenTest&) {
                           // As a second empty tank or wreck shows it.
                           UIManager::Instance()->ShowFailurePanel();
                           return UIManager::Instance()->FailPanel.get();
                       }},
        GameplayScreen{"level_fail",
                       [](GameplayScreenTest& test) {
                           return test.Press("Give UpButton")
                                      ? test.LevelPanel(GamePlayManager::kFailPanel)
                                      : nullptr;
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace playthrough_test
