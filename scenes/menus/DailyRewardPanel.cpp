/*
 * Builds the daily reward screen together with the RewardTimer that runs it, both on one canvas
 * object. The builder fills the timer's lists in day order and leaves hidden whatever depends on
 * the state of the reward. The timer holds the references needed to show those parts, and the
 * claim and back buttons call into it.
 */
#include "Scripts/Menu/RewardTimer.h"
#include "engine/audio/AudioClip.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"
#include "menus/MenuSprites.h"

namespace scenes::menu {

namespace {
constexpr float kTile = 150.0f;  ///< px, one day's width
constexpr float kGap = 14.0f;    ///< px between days

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}
}  // namespace

void BuildDailyReward() {
    engine::Canvas* canvas = RootCanvas("DailyReward", 25);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Title", root, {0, 270}, {800, 80}, "Daily Reward", 52);
    auto* reward = canvas->gameObject()->AddComponent<RewardTimer>();
    reward->rewardPanel = canvas;
    // Switches off the canvas component alone; the object stays active, and with it the timer that
    // sits on it.
    canvas->SetEnabled(false);
    RewardTimer* r = reward;
    for (int day = 0; day < RewardTimer::kDays; ++day) {
        // Centres a row of seven: day 0 lands at (0 - 3) * 164 = -492 px and day 6 at +492.
        // Another number of days needs another middle than 3.
        const float x = (static_cast<float>(day) - 3.0f) * (kTile + kGap);
        // Created before the tile and 10 px larger each way, so it shows as a 5 px rim around it.
        engine::Image* ready = Panel("Ready" + std::to_string(day), root, {x, 40},
                                     {kTile + 10, 250}, palette::kHighlight);
        ready->SetRaycastTarget(false);
        reward->aCTIVATEDrEWARDiMG.emplace_back(Hidden(ready->gameObject()));
        engine::Image* tile =
            Panel("Day" + std::to_string(day), root, {x, 40}, {kTile, 240}, palette::kCard);
        Label("Day", tile->transform(), {0, 90}, {kTile, 40}, "Day " + std::to_string(day + 1), 28);
        Label("Coins", tile->transform(), {0, 30}, {kTile, 50},
              std::to_string(RewardTimer::kRewards[day]), 36);
        Label("Unit", tile->transform(), {0, -5}, {kTile, 30}, "coins", 20);
        engine::Button* claim =
            Button("Claim", tile->transform(), {0, -80}, {kTile - 20, 56}, "Claim",
                   palette::kButton, r, [r, day] { r->ClaimReward(day); });
        // The claim button and the tick share one spot on the tile, so both start hidden and the
        // timer decides between them.
        reward->ClaimBtns.emplace_back(Hidden(claim->gameObject()));
        engine::Image* tick =
            Panel("Claimed", tile->transform(), {0, -80}, {56, 56}, palette::kGood);
        tick->sprite = MenuSprite("TickIcon");
        tick->SetRaycastTarget(false);
        reward->Claimed.emplace_back(Hidden(tick->gameObject()));
    }
    reward->claimSoundClip = engine::AudioClip::Create("ClaimChime", 0.4f, 1, 44100);
    engine::Text* countdown = Label("Countdown", root, {0, -150}, {600, 60}, "", 34);
    countdown->SetEnabled(false);
    reward->timeText = countdown;
    Button("Back", root, {0, -260}, {220, 70}, "Back", palette::kQuiet, r, [r] { r->back(); });

    // Created last so that it lies over the tiles. Its OK button just hides it again; claiming has
    // been done by then.
    engine::Image* congrats = Panel("Congratulations", root, {0, 0}, {620, 300}, palette::kGood);
    Label("Text", congrats->transform(), {0, 50}, {580, 120}, "Reward collected!", 44);
    engine::GameObject* panel = congrats->gameObject();
    Button("Ok", congrats->transform(), {0, -90}, {200, 70}, "OK", palette::kButton, r,
           [panel] { panel->SetActive(false); });
    reward->congratesPanel = Hidden(panel);
}

}  // namespace scenes::menu
