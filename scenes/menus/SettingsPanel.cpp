#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_Template/Scripts/GameSetting.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

namespace {

/// One row of choice buttons: its caption and the buttons' labels, left to right.
struct ChoiceRow {
    const char* name;
    const char* caption;
    std::vector<const char*> labels;
    void (GameSetting::*choose)(int);    ///< called with the button's index; null: on and off
    SettingButtons GameSetting::*marks;  ///< where the buttons' marks go; null: unmarked
};

/// Graphics button i selects quality level i + 1 ("Low", "Medium", "High" of the engine's
/// six); control button 0 is the steering wheel, 1 the touch buttons.
const std::vector<ChoiceRow>& Rows() {
    static const std::vector<ChoiceRow> rows = {
        {"Graphics",
         "Graphics",
         {"Low", "Medium", "High"},
         &GameSetting::SwitchGraphics,
         &GameSetting::graphicButtons},
        {"Controls",
         "Steering",
         {"Wheel", "Buttons"},
         &GameSetting::SwitchControls,
         &GameSetting::controlButtons},
        {"Sound", "Sound", {"On", "Off"}, nullptr, nullptr},
    };
    return rows;
}

/// The two volume sliders, under the choice rows.
struct VolumeRow {
    const char* name;
    const char* caption;
    engine::Ref<engine::Slider> GameSetting::*slider;
    void (GameSetting::*changed)();
};

const std::vector<VolumeRow>& Volumes() {
    static const std::vector<VolumeRow> volumes = {
        {"Music", "Music", &GameSetting::musicSlider, &GameSetting::ChangeMusicVolume},
        {"Effects", "Effects", &GameSetting::soundSlider, &GameSetting::ChangeSoundVolume},
    };
    return volumes;
}

constexpr engine::Vector2 kCard{760.0f, 560.0f};    ///< px
constexpr float kFirstRowY = 150.0f;                ///< px above the card's centre
constexpr float kRowStep = 78.0f;                   ///< px between rows
constexpr float kCaptionX = -275.0f;                ///< px
constexpr engine::Vector2 kCaption{150.0f, 50.0f};  ///< px, clear of the first choice
constexpr engine::Vector2 kChoice{180.0f, 58.0f};   ///< px
constexpr float kChoiceStep = 190.0f;               ///< px between choice buttons
constexpr float kFirstChoiceX = -105.0f;            ///< px
constexpr engine::Vector2 kTrack{460.0f, 26.0f};    ///< px
constexpr engine::Vector2 kHandle{30.0f, 44.0f};    ///< px
constexpr int kMark = 24;                           ///< texels of a choice mark
constexpr engine::Vector2 kMarkSize{24.0f, 24.0f};  ///< px
constexpr engine::Vector2 kMarkOffset{-70.0f,
                                      0.0f};  ///< px from a choice's centre, left of its label

/// A choice's mark: an empty frame, filled when the choice is the one in use.
std::shared_ptr<engine::Sprite> MarkSprite(const std::string& name, bool chosen) {
    if (auto found = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Find(name)))
        return found;
    auto texture = std::make_shared<engine::Texture2D>(kMark, kMark);
    texture->Fill(engine::Color::clear());
    const int frame = 3, inset = 7;  // texels
    for (int y = 0; y < kMark; ++y)
        for (int x = 0; x < kMark; ++x) {
            const bool edge = x < frame || y < frame || x >= kMark - frame || y >= kMark - frame;
            const bool core = x >= inset && y >= inset && x < kMark - inset && y < kMark - inset;
            if (edge || (chosen && core)) texture->SetPixel(x, y, engine::Color::white());
        }
    texture->Apply();
    texture->name = name + "Texture";
    engine::Resources::Add(texture->name, texture);
    auto sprite =
        engine::Sprite::Create(name, texture->name, {0.0f, 0.0f, static_cast<float>(kMark), kMark});
    sprite->name = name;
    engine::Resources::Add(name, sprite);
    return sprite;
}

float RowY(size_t row) {
    return kFirstRowY - kRowStep * static_cast<float>(row);
}

void BuildChoiceRow(const ChoiceRow& row, float y, GameSetting& settings, engine::Transform* card) {
    Label(std::string(row.name) + "Caption", card, {kCaptionX, y}, kCaption, row.caption, 26,
          engine::TextAnchor::MiddleLeft);
    engine::Transform* group = Rect(row.name, card, {0, y}, {kCard.x, kChoice.y});
    GameSetting* owner = &settings;
    for (size_t i = 0; i < row.labels.size(); ++i) {
        const int index = static_cast<int>(i);
        void (GameSetting::*choose)(int) = row.choose;
        std::function<void()> onClick =
            choose ? std::function<void()>([owner, choose, index] { (owner->*choose)(index); })
            : index == 0 ? std::function<void()>([owner] { owner->SoundOn(); })
                         : std::function<void()>([owner] { owner->SoundOff(); });
        engine::Button* button =
            Button(row.labels[i], group, {kFirstChoiceX + kChoiceStep * static_cast<float>(i), 0},
                   kChoice, row.labels[i], palette::kQuiet, owner, onClick);
        // Only a row whose choice the settings mark shows a mark: an empty box that never fills
        // would read as a choice not taken.
        if (!row.marks) continue;
        engine::Image* mark =
            Panel("Mark", button->transform(), kMarkOffset, kMarkSize, palette::kHighlight);
        mark->SetRaycastTarget(false);
        mark->sprite = settings.defaultSprite;
        (settings.*row.marks).buttons.emplace_back(mark);
    }
}

void BuildVolumeRow(const VolumeRow& row, float y, GameSetting& settings, engine::Transform* card) {
    Label(std::string(row.name) + "Caption", card, {kCaptionX, y}, kCaption, row.caption, 26,
          engine::TextAnchor::MiddleLeft);
    engine::Image* track = Panel(row.name, card, {70, y}, kTrack, palette::kQuiet);
    // The slider anchors the fill from the track's left end to the value and the handle at the
    // value across the track's height, so their sizes are what they add to those anchors.
    engine::RectTransform* fill = Rect("Fill", track->transform(), {}, {});
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(palette::kButton);
    fill->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::RectTransform* area = Rect("HandleArea", track->transform(), {}, {});
    area->SetAnchorMin({0.0f, 0.0f});
    area->SetAnchorMax({1.0f, 1.0f});
    engine::Image* handle =
        Panel("Handle", area, {}, {kHandle.x, kHandle.y - kTrack.y}, palette::kHighlight);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->targetGraphic = handle;
    slider->fillRect = fill;
    slider->handleRect = handle->rectTransform();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    settings.*row.slider = slider;
    GameSetting* owner = &settings;
    void (GameSetting::*changed)() = row.changed;
    slider->onValueChanged.AddListener(owner, [owner, changed](float) { (owner->*changed)(); });
}

}  // namespace

engine::Canvas* BuildSettingsPanel(UiPanelManager& navigator) {
    // The settings sit on an object of their own that stays awake while the panel is hidden,
    // so the stored quality level is applied when the menus open.
    auto* settings = engine::GameObject::Create("GameSetting")->AddComponent<GameSetting>();
    settings->selected = MarkSprite("SettingChosen", true);
    settings->defaultSprite = MarkSprite("SettingOpen", false);

    engine::Canvas* canvas = RootCanvas("SettingsPanel", 10);
    engine::Transform* root = canvas->transform();
    Backdrop(root, {0.0f, 0.0f, 0.0f, 0.6f});
    engine::Image* card = Panel("Card", root, {0, 0}, kCard, palette::kCard);
    engine::Transform* box = card->transform();
    Label("Title", box, {0, kCard.y * 0.5f - 45.0f}, {600, 70}, "Settings", 44);

    const auto& rows = Rows();
    for (size_t r = 0; r < rows.size(); ++r) BuildChoiceRow(rows[r], RowY(r), *settings, box);
    const auto& volumes = Volumes();
    for (size_t v = 0; v < volumes.size(); ++v)
        BuildVolumeRow(volumes[v], RowY(rows.size() + v), *settings, box);

    UiPanelManager* nav = &navigator;
    Button("Close", box, {0, -kCard.y * 0.5f + 50.0f}, {220, 64}, "Close", palette::kButton, nav,
           [nav] { nav->CloseSettingPanel(); });
    return canvas;
}

}  // namespace scenes::menu
