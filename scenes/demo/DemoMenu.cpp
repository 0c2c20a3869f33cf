/*
 * Builds the demo menu as one object tree: a root with the menu component, a canvas under it, and
 * on that canvas the demo list, the credits, a back button and a loading panel. Clicks need no
 * wiring here, because each button carries a selector component that holds its target scene. The
 * menu component is handed those four parts as they are made, and the back button and the loading
 * panel start hidden.
 */
#include "demo/DemoMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/Demo/MOTA_DemoAIO.h"
#include "Motadrive/Scripts/Demo/MOTA_UI_CreditsText.h"
#include "Motadrive/Scripts/Demo/MOTA_UI_SceneSelector.h"

using namespace engine;

namespace scenes::demo {

namespace {

using Demo = MOTA_UI_SceneSelector::DemoScene;

struct DemoEntry {
    const char* label;
    Demo scene;
};
// Buttons appear in this order, one row each; the hub is left out because the back button leads
// there.
constexpr DemoEntry kDemos[] = {
    {"AI drive", Demo::City},
    {"Recorder replay", Demo::Blank},
    {"Trailer towing", Demo::Transport},
};

constexpr float kButtonWidth = 300.0f;  ///< px
constexpr float kButtonHeight = 56.0f;  ///< px
const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
const Color kButtonColor{0.2f, 0.45f, 0.8f, 1.0f};
const Color kBackColor{0.6f, 0.3f, 0.2f, 1.0f};

/// A button whose click goes straight to its scene selector.
GameObject* AddSelector(Transform* parent, ui::Place place, const char* label, Demo scene,
                        const Color& color) {
    GameObject* button = ui::MakeButton(label, parent, place, color, label)->gameObject();
    button->AddComponent<MOTA_UI_SceneSelector>()->demoScene = scene;
    return button;
}

}  // namespace

MOTA_DemoAIO* BuildDemoMenu() {
    GameObject* root = GameObject::Create("MOTA_DemoAIO");
    auto* menu = root->AddComponent<MOTA_DemoAIO>();
    Canvas* canvas = ui::MakeCanvas("Demo Menu", 40, root->transform());
    Transform* top = canvas->transform();

    Transform* content =
        ui::MakeImage("Content", top, {{0.0f, 0.5f}, {40.0f, 40.0f}, {360.0f, 300.0f}}, kShade)
            ->transform();
    ui::MakeText("Title", content, {{0.5f, 1.0f}, {0.0f, -10.0f}, {340.0f, 50.0f}}, "Demos", 30.0f);
    float y = -70.0f;
    for (const DemoEntry& demo : kDemos) {
        AddSelector(content, {{0.5f, 1.0f}, {0.0f, y}, {kButtonWidth, kButtonHeight}}, demo.label,
                    demo.scene, kButtonColor);
        // Rows are 56 + 12 = 68 px apart, so the three demos sit at y = -70, -138 and -206. A
        // fourth would land at -274 and run past the 300 px high panel, which has to grow with the
        // list.
        y -= kButtonHeight + 12.0f;
    }
    menu->content = content->gameObject();

    TextBase* creditsText =
        ui::MakeText("Credits", top, {{0.5f, 0.0f}, {0.0f, 20.0f}, {700.0f, 90.0f}}, "", 18.0f);
    creditsText->gameObject()->AddComponent<MOTA_UI_CreditsText>()->text = creditsText;
    menu->credits = creditsText->gameObject();

    const ui::Place backPlace{{0.0f, 1.0f}, {10.0f, -10.0f}, {260.0f, 50.0f}};
    GameObject* back = AddSelector(top, backPlace, "Back to the demos", Demo::AIO, kBackColor);
    back->SetActive(false);
    menu->back = back;

    // The label is a child of the stretched panel, so hiding the panel hides both.
    auto* loading = ui::MakeStretched("Loading", top)->gameObject()->AddComponent<Image>();
    loading->SetColor({0.0f, 0.0f, 0.0f, 0.85f});
    ui::MakeText("Label", loading->transform(), {{0.5f, 0.5f}, {}, {400.0f, 60.0f}}, "Loading...",
                 32.0f);
    loading->gameObject()->SetActive(false);
    menu->loading = loading->gameObject();
    return menu;
}

}  // namespace scenes::demo
