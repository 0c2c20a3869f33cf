#include "AdsData/TurnMeOff.h"

void TurnMeOff::OnEnable() {
    Invoke(&TurnMeOff::TurnOff, delay);
}

void TurnMeOff::OnDisable() {
    // A delayed call outlives the deactivation; left pending it would cut the next showing short.
    CancelInvoke(&TurnMeOff::TurnOff);
}

void TurnMeOff::TurnOff() {
    gameObject()->SetActive(false);
}
