/*
 * Builds the customization panel: eight tabs, each opening a page, with reset and close buttons
 * below. A button made by Choice carries a widget component whose method its click calls, and the
 * page builders fill in what that widget applies. The tabs component holds the pages and tab
 * buttons and switches between pages, so it is filled before the first page is opened. The canvas
 * builder hands the finished, hidden panel to the UI manager; the station is a separate trigger
 * volume in the world.
 */
#include "ui/CustomizationPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "prefabs/CityBusCustomization.h"
#include "ui/CustomizationPanelTuning.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationStation.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationButtons.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Customizer.h"

using namespace engine;

namespace scenes::ui {

namespace {

constexpr Vector2 kPanelSize{760.0f, 380.0f};  ///< canvas pixels
/// Canvas pixels the panel's centre stands above the screen's: its top just below the level's
/// objective, its bottom above the steering and pedal buttons, which the bus drives on with.
constexpr float kPanelRise = 6.0f;
// Eight tabs take 8 × 84 + 7 × 6 = 714 px, which fits the 760 px panel with the 10 px left margin;
// a ninth would run over the right edge.
constexpr Vector2 kTabSize{84.0f, 40.0f};
constexpr float kTabGap = 6.0f;
constexpr Vector2 kChoiceSize{150.0f, 56.0f};
const Color kTabColor{0.2f, 0.25f, 0.35f, 1.0f};
const Color kChoiceColor{0.3f, 0.35f, 0.45f, 1.0f};

/// The n-th choice of a sub-panel: four to a row, from the top left.
Place ChoicePlace(int n) {
    // Choice 5 is column 1, row 1: x = -380 + 20 + 75 + 166 = -119 and y = 110 - 70 = 40, measured
    // from the page's centre. Three rows stay clear of the panel's Delete and Close buttons; a
    // fourth would reach down to their height.
    const float x =
        -kPanelSize.x * 0.5f + 20.0f + kChoiceSize.x * 0.5f + (n % 4) * (kChoiceSize.x + 16.0f);
    const float y = 110.0f - (n / 4) * (kChoiceSize.y + 14.0f);
    return {{0.5f, 0.5f}, {x, y}, kChoiceSize};
}

RectTransform* SubPanel(const char* name, Transform* panel) {
    RectTransform* rect =
        MakeRect(name, panel, {{0.5f, 0.5f}, {0.0f, -30.0f}, {kPanelSize.x, kPanelSize.y - 80.0f}});
    // Inactive before any widget is added, so the fields the builders set afterwards, such as
    // wheelIndex, are in place before the page is first shown.
    rect->gameObject()->SetActive(false);
    return rect;
}

// The label also names the button's object. The widget is returned so that the caller can set what
// the click applies, which is still in time because the listener only points at the widget.
template <class Widget, class Method>
Widget* Choice(Transform* sub, int n, Color color, const std::string& label, Method method) {
    Button* button = MakeButton(label, sub, ChoicePlace(n), color, label);
    auto* widget = button->gameObject()->AddComponent<Widget>();
    button->onClick.Add(widget, method);
    return widget;
}

void BuildPaints(Transform* sub) {
    using Picked = MOTA_UI_Color::PickedColor;
    const std::pair<Picked, const char*> colors[] = {
        {Picked::Red, "Red"},         {Picked::Green, "Green"}, {Picked::Blue, "Blue"},
        {Picked::Black, "Black"},     {Picked::White, "White"}, {Picked::Cyan, "Cyan"},
        {Picked::Magenta, "Magenta"}, {Picked::Pink, "Pink"},   {Picked::Orange, "Orange"}};
    int n = 0;
    for (const auto& [picked, label] : colors) {
        // The button takes its colour from the widget's own lookup, so the two cannot drift apart;
        // alpha is forced to 1 to keep the button opaque.
        Color shown = MOTA_UI_Color::ColorOf(picked);
        shown.a = 1.0f;
        auto* widget = Choice<MOTA_UI_Color>(sub, n++, shown, label, &MOTA_UI_Color::OnClick);
        widget->_pickedColor = picked;
    }
}

void BuildWheels(Transform* sub) {
    // A name's position becomes its wheel index, so reordering this array changes which index a
    // label picks.
    const char* names[] = {"Steel", "Chrome", "Sport"};
    for (int i = 0; i < 3; ++i) {
        auto* widget =
            Choice<MOTA_UI_Wheel>(sub, i, kChoiceColor, names[i], &MOTA_UI_Wheel::OnClick);
        widget->wheelIndex = i;
    }
}

void BuildUpgrades(Transform* sub) {
    using Class = MOTA_UI_Upgrade::UpgradeClass;
    const std::pair<Class, const char*> kinds[] = {{Class::Engine, "Engine +"},
                                                   {Class::Handling, "Handling +"},
                                                   {Class::Brake, "Brake +"},
                                                   {Class::Speed, "Speed +"}};
    int n = 0;
    for (const auto& [kind, label] : kinds) {
        auto* widget =
            Choice<MOTA_UI_Upgrade>(sub, n, kChoiceColor, label, &MOTA_UI_Upgrade::OnClick);
        widget->upgradeClass = kind;
        // The level text sits one button height lower, at y = 110 - 56 = 54. The four kinds just
        // fill the first row; a fifth would land on the first one's level text.
        Place below = ChoicePlace(n++);
        below.offset.y -= kChoiceSize.y;
        widget->levelText = MakeText(std::string(label) + " Level", sub, below, "0", 24.0f);
    }
}

void BuildSpoilers(Transform* sub) {
    // An index of -1 stands for none and real parts count from 0; the sirens follow the same
    // numbering.
    Choice<MOTA_UI_Spoiler>(sub, 0, kChoiceColor, "No Spoiler", &MOTA_UI_Spoiler::OnClick)->index =
        -1;
    Choice<MOTA_UI_Spoiler>(sub, 1, kChoiceColor, "Roof Wing", &MOTA_UI_Spoiler::OnClick)->index =
        0;
}

void BuildSirens(Transform* sub) {
    Choice<MOTA_UI_Siren>(sub, 0, kChoiceColor, "No Siren", &MOTA_UI_Siren::Upgrade)->index = -1;
    Choice<MOTA_UI_Siren>(sub, 1, kChoiceColor, "Police", &MOTA_UI_Siren::Upgrade)->index = 0;
    Choice<MOTA_UI_Siren>(sub, 2, kChoiceColor, "Works", &MOTA_UI_Siren::Upgrade)->index = 1;
}

void BuildDecals(Transform* sub) {
    const char* places[] = {"Front", "Back", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        auto* widget = Choice<MOTA_UI_DecalSetLocation>(sub, i, kTabColor, places[i],
                                                        &MOTA_UI_DecalSetLocation::Upgrade);
        widget->location = i;
    }
    // The designs start the second row, at place 4. Names and materials pair up by position, so
    // CityBusDecals() must hold at least three.
    const char* names[] = {"Red Stripe", "Blue Stripe", "City Green"};
    const auto& decals = CityBusDecals();
    for (int i = 0; i < 3; ++i) {
        auto* widget = Choice<MOTA_UI_Decal>(sub, 4 + i, decals[i]->color(), names[i],
                                             &MOTA_UI_Decal::Upgrade);
        widget->material = decals[i];
    }
}

void BuildNeons(Transform* sub) {
    const char* names[] = {"Blue Glow", "Green Glow"};
    const auto& neons = CityBusNeons();
    for (int i = 0; i < 2; ++i) {
        auto* widget =
            Choice<MOTA_UI_Neon>(sub, i, neons[i]->color(), names[i], &MOTA_UI_Neon::Upgrade);
        widget->material = neons[i];
    }
}

}  // namespace

GameObject* BuildCustomizationPanel(Transform* canvas) {
    Image* background =
        MakeImage("Customization", canvas, {{0.5f, 0.5f}, {0.0f, kPanelRise}, kPanelSize},
                  Color(0.08f, 0.1f, 0.14f, 0.92f));
    Transform* panel = background->transform();
    auto* tabs = panel->gameObject()->AddComponent<MOTA_UI_Customizer>();

    // Points at the tabs component's own fields, so that one loop can fill in each page and its
    // button.
    struct Tab {
        const char* label;
        Ref<GameObject>* sub;
        Ref<Button>* button;
        void (*build)(Transform*);
    };
    const Tab list[] = {
        {"Paint", &tabs->paints, &tabs->paintsButton, BuildPaints},
        {"Wheels", &tabs->wheels, &tabs->wheelsButton, BuildWheels},
        {"Upgrades", &tabs->upgrades, &tabs->upgradesButton, BuildUpgrades},
        {"Tuning", &tabs->customization, &tabs->customizationButton, BuildTuningPage},
        {"Spoilers", &tabs->spoilers, &tabs->spoilersButton, BuildSpoilers},
        {"Sirens", &tabs->sirens, &tabs->sirensButton, BuildSirens},
        {"Decals", &tabs->decals, &tabs->decalsButton, BuildDecals},
        {"Neons", &tabs->neons, &tabs->neonsButton, BuildNeons},
    };
    float x = -kPanelSize.x * 0.5f + 10.0f + kTabSize.x * 0.5f;
    for (const Tab& tab : list) {
        RectTransform* sub = SubPanel(tab.label, panel);
        tab.build(sub);
        *tab.sub = sub->gameObject();
        Button* button = MakeButton(std::string(tab.label) + " Tab", panel,
                                    {{0.5f, 0.5f}, {x, kPanelSize.y * 0.5f - 30.0f}, kTabSize},
                                    kTabColor, tab.label);
        *tab.button = button;
        // Captured by value: the lambda outlives this loop and the local list, so it must not
        // refer to `tab`.
        GameObject* target = sub->gameObject();
        button->onClick.AddListener(tabs, [tabs, target] { tabs->OpenCustomizationPanel(target); });
        x += kTabSize.x + kTabGap;
    }
    // Comes after the loop, once all eight pages are stored, and makes Paint the page first seen.
    tabs->OpenCustomizationPanel(tabs->paints.get());

    Button* erase = MakeButton(
        "Delete", panel, {{0.5f, 0.5f}, {-90.0f, -kPanelSize.y * 0.5f + 30.0f}, {160.0f, 40.0f}},
        Color(0.6f, 0.15f, 0.15f, 1.0f), "Reset All");
    auto* deleter = erase->gameObject()->AddComponent<MOTA_UI_DeleteCustomization>();
    // Registered ahead of the refresh below, which should find the vehicle already reset.
    erase->onClick.Add(deleter, &MOTA_UI_DeleteCustomization::OnClick);
    // The open page's widgets read the vehicle when shown: showing it anew puts the vehicle's own
    // levels and tuning on them.
    erase->onClick.AddListener(tabs, [tabs] {
        for (GameObject* page : {tabs->upgrades.get(), tabs->customization.get()}) {
            // A closed page is passed over: switching it on here would show it beside the open
            // one.
            if (!page || !page->activeSelf()) continue;
            page->SetActive(false);
            page->SetActive(true);
        }
    });
    Button* close = MakeButton(
        "Close", panel, {{0.5f, 0.5f}, {90.0f, -kPanelSize.y * 0.5f + 30.0f}, {160.0f, 40.0f}},
        kTabColor, "Close");
    GameObject* panelObject = panel->gameObject();
    close->onClick.AddListener(tabs, [panelObject] { panelObject->SetActive(false); });
    // Switches off the panel alone; the page chosen inside stays chosen for when the panel is next
    // shown.
    panelObject->SetActive(false);
    return panelObject;
}

MOTA_UIManager* BuildCustomizationCanvas() {
    Canvas* canvas = MakeCanvas("MOTA_CustomizationCanvas", 20);
    auto* manager = canvas->gameObject()->AddComponent<MOTA_UIManager>();
    manager->customization = BuildCustomizationPanel(canvas->transform());
    return manager;
}

GameObject* BuildCustomizationStation(Transform* parent, float x, float z) {
    GameObject* station = GameObject::Create("MOTA_CustomizationStation", parent);
    // It stands in a traffic lane: off the cars' rays, or they would wait before it for good.
    station->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    // The box is 3 m high and centred on the station, so 1.5 m up puts its bottom at the parent's
    // y = 0.
    station->transform()->SetLocalPosition({x, 1.5f, z});
    auto* box = station->AddComponent<BoxCollider>();
    box->SetSize({8.0f, 3.0f, 14.0f});
    box->SetIsTrigger(true);
    station->AddComponent<MOTA_CustomizationStation>();
    return station;
}

}  // namespace scenes::ui
