#include "_Template/Scripts/StoreHandler.h"

engine::Ref<StoreHandler> StoreHandler::Instance;

void StoreHandler::Awake() {
    Instance = this;
}
