#include "Motadrive/Scripts/Demo/MOTA_DemoAIO.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include "Motadrive/Scripts/Demo/MOTA_DemoScenes.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

Ref<MOTA_DemoAIO> MOTA_DemoAIO::instance;

MOTA_DemoAIO* MOTA_DemoAIO::Instance() {
    if (!instance) instance = Object::FindObjectOfType<MOTA_DemoAIO>();
    return instance.get();
}

void MOTA_DemoAIO::Awake() {
    // The hub builds a menu each time it loads; the one kept from the first load stays.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void MOTA_DemoAIO::LoadScene(const std::string& sceneIndex) {
    _load = SceneManager::LoadSceneAsync(sceneIndex);
    if (!_load) return;  // the scene manager wrote why
    Show(loading, true);
    // The menu outlives the load, so the loading panel has to go once the scene stands.
    Ref<GameObject> panel = loading;
    _load->completed = [panel] { Show(panel, false); };
    const MOTA_DemoScenes* scenes = MOTA_DemoScenes::Instance();
    const bool hub = scenes && sceneIndex == scenes->path_city_AIO;
    Show(content, hub);
    Show(credits, hub);
    Show(back, !hub);
}
