/*
 * Assembles the message popup from a MessageTyping component on one object and a canvas with a
 * dimmed backdrop, card, text and two buttons on another. The component is handed the canvas, the
 * label and the video button's object, and both buttons call back into it.
 */
#include "_Template/Scripts/MessageTyping.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

void BuildMessagePopup() {
    // The popup's holder stays active so it wakes; its canvas is what shows and hides.
    auto* popup = engine::GameObject::Create("MessageTyping")->AddComponent<MessageTyping>();
    engine::Canvas* canvas = RootCanvas("MessagePopup", 100);
    engine::Transform* root = canvas->transform();
    Backdrop(root, {0.0f, 0.0f, 0.0f, 0.55f});
    engine::Image* card = Panel("Card", root, {0, 0}, {720, 360}, palette::kCard);
    popup->panel = canvas;
    popup->TypingText = Label("Message", card->transform(), {0, 60}, {660, 180}, "", 32);
    MessageTyping* p = popup;
    engine::Button* watch =
        Button("WatchVideo", card->transform(), {-140, -110}, {240, 76}, "Watch Video",
               palette::kButton, p, [p] { p->ShowRewardedAds(); });
    popup->watchAdBtn = watch->gameObject();
    Button("Close", card->transform(), {140, -110}, {240, 76}, "Close", palette::kQuiet, p,
           [p] { p->Close(); });
    // The canvas starts both deactivated and disabled, so showing it takes undoing both.
    canvas->gameObject()->SetActive(false);
    canvas->SetEnabled(false);
}

}  // namespace scenes::menu
