/*
 * Builds the coin store: a canvas with one card per entry of kPacks, and a StoreHandler on an
 * object of its own that receives the same packs as data. The Get buttons claim a pack by index,
 * while Close only deactivates the canvas object, the one returned to the caller.
 */
#include "_Template/Scripts/StoreHandler.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

namespace {
/// The coin packs, by pack index.
struct PackOffer {
    const char* name;
    int coins;
    int videos;
};
// Three offers fill the row exactly: the cards' centres come out at -360, 0 and 360, so a fourth
// would stand at 720, off centre.
constexpr PackOffer kPacks[] = {{"Handful", 500, 1}, {"Pouch", 1500, 2}, {"Chest", 4000, 4}};
}  // namespace

engine::GameObject* BuildStore() {
    engine::Canvas* canvas = RootCanvas("Store", 20);
    engine::Transform* root = canvas->transform();
    Backdrop(root, {0.0f, 0.0f, 0.0f, 0.75f});
    Label("Title", root, {0, 260}, {700, 80}, "Coin Store", 48);
    // The store lives on its own object so it wakes while its canvas is hidden.
    auto* store = engine::GameObject::Create("StoreHandler")->AddComponent<StoreHandler>();
    store->useRewardedVideo = true;
    const int count = static_cast<int>(std::size(kPacks));
    for (int i = 0; i < count; ++i) {
        const PackOffer& pack = kPacks[i];
        engine::Image* card =
            Panel(pack.name, root, {-360.0f + 360.0f * static_cast<float>(i), 20.0f}, {300, 340},
                  palette::kCard);
        engine::Text* name = Label("Name", card->transform(), {0, 120}, {280, 60}, pack.name, 36);
        Label("Coins", card->transform(), {0, 40}, {280, 60}, std::to_string(pack.coins) + " coins",
              32);
        Label("Videos", card->transform(), {0, -30}, {280, 50},
              std::to_string(pack.videos) + (pack.videos == 1 ? " video" : " videos"), 24);
        StoreHandler* s = store;
        // Captures i by value, since the loop variable is gone by the time of a click.
        Button("Get", card->transform(), {0, -115}, {220, 70}, "Get", palette::kButton, s,
               [s, i] { s->ClaimPack(i); });
        // Appended in the order of kPacks, which keeps the index given to ClaimPack pointing at
        // the pack shown on the card.
        store->packs.push_back(StorePack{pack.name, pack.coins, pack.videos, name});
    }
    engine::GameObject* object = canvas->gameObject();
    Button("Close", root, {0, -270}, {220, 70}, "Close", palette::kQuiet, canvas,
           [object] { object->SetActive(false); });
    return object;
}

}  // namespace scenes::menu
