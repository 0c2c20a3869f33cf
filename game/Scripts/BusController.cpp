/*
 * Runs a bus's visit to a stop as a timed chain that starts with a trigger contact. Routines fade
 * the view, set the bus down, open the door and let passengers out, then StopBus gives out seats
 * and sends the waiting passengers in. From there callbacks carry the visit: the last boarder's
 * report schedules the door, and the door schedules the return of the controls. `passengersInside`
 * and `boarders_` together decide which seats are taken, and `visit_` ties each report to its own
 * visit. Missing HUD or scene objects are logged or skipped while the chain goes on.
 */
#include "Scripts/BusController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

#include "AdsData/AdsManager.h"
#include "Scripts/Database.h"
#include "Scripts/PassengerController.h"
#include "Scripts/Stop.h"
#include "Scripts/UIScripts/UIManager.h"

using engine::Debug;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

// With an empty bus, boarding starts 1 + 1 + 2 + 0.1 = 4.1 s after the contact. The controls come
// back 1.5 + 1.5 = 3 s after the door closing is requested.
constexpr float kFadeTime = 1.0f;        ///< s from the contact to setting the bus down
constexpr float kSetDownTime = 1.0f;     ///< s from setting down to opening the door
constexpr float kDoorOpenTime = 2.0f;    ///< s from opening the door to the first exit
constexpr float kEmptyBusWait = 0.1f;    ///< s before boarding when nobody sits inside
constexpr float kAfterExitsWait = 1.0f;  ///< s from the last exit to boarding
constexpr float kDoorCloseDelay = 1.5f;  ///< s from the last boarder sitting to the door
constexpr float kControlsDelay = 1.5f;   ///< s from the door to the controls

// May return null after logging, so each caller tests the result; `use` completes the message.
UIManager* Hud(const char* use) {
    UIManager* hud = UIManager::Instance();
    if (!hud) Debug::LogError(std::string("BusController: no HUD for ") + use);
    return hud;
}

void ShowHudObject(const Ref<GameObject>& object, bool shown, const char* field) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
    else
        Debug::LogError(std::string("BusController: the HUD's ") + field + " is not set");
}

}  // namespace

void BusController::Start() {
    // Counts the entries of the list, including unset ones, which NextFreeSeat passes over.
    TotalSeatsCapacity = static_cast<int>(PassengersOnSeat.size());
    if (TotalSeatsCapacity == 0)
        Debug::LogError("BusController: " + gameObject()->name + " has no seats; nobody boards");
    passengersInside.clear();
    passengersInside.reserve(PassengersOnSeat.size());
    boarders_.reserve(PassengersOnSeat.size());
    SetPassengersOnSeats();
}

void BusController::SetPassengersOnSeats() {
    Database::ChangeStateOfArrayObjects(PassengersOnSeat);
    // The hidden models still mark the seats: their transforms become the boarders'
    // `seatPosition`.
    for (const auto& seat : PassengersOnSeat)
        if (GameObject* s = seat.get()) s->SetActive(false);
}

void BusController::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* trigger = other->gameObject();
    if (trigger->CompareTag(kBusStopTag)) {
        // The old stop must be saved before it is overwritten, because ActivateLastStop switches
        // it on again. After stops A and B, A returns at the end of the visit to B, while B stays
        // off until a later stop of this kind has been served.
        lastStop = currentStop;
        currentStop = trigger;
        trigger->SetActive(false);
        // Ends what is left of an earlier stop's sequence. It has to precede StartRoutine, or it
        // would end the new sequence too.
        StopAllRoutines();
        StartRoutine(OnTrigger_BusStop(other));
        Debug::Log("Triggered: " + trigger->name);
    } else if (trigger->CompareTag(kBusStop2Tag)) {
        // This kind of stop leaves `lastStop` and `currentStop` alone and does not end running
        // routines.
        trigger->SetActive(false);
        StartRoutine(OnTrigger_BusStop(other));
    } else if (trigger->CompareTag(kEndPointTag)) {
        // The route ends once: driving through the end point again changes nothing.
        if (endPointReached_) return;
        endPointReached_ = true;
        ShowInterstitial();
        if (UIManager* hud = Hud("the win panel")) ShowHudObject(hud->WinPanel, true, "WinPanel");
    }
}

// Holds the collider as a Ref and tests it again after the wait, since the object may be gone by
// then. The stop is kept in `servedStop_` because UnloadPassengers needs it as well.
engine::Routine BusController::OnTrigger_BusStop(Ref<engine::Collider> other) {
    servedStop_ = other ? other->gameObject() : nullptr;
    if (UIManager* hud = Hud("the stop's fade")) {
        ShowHudObject(hud->Fader, true, "Fader");
        ShowHudObject(hud->BusControls, false, "BusControls");
    }
    co_await engine::WaitForSeconds{kFadeTime};

    if (engine::Collider* trigger = other.get()) {
        Transform* stop = trigger->transform();
        transform()->SetLocalPosition(stop->position());
        transform()->SetLocalRotation(stop->rotation());
    }
    // Holds the bus still until ReturnToMainCamera releases it.
    SetKinematic(true);
    co_await engine::WaitForSeconds{kSetDownTime};

    PlayDoor("Open");
    co_await engine::WaitForSeconds{kDoorOpenTime};

    // Stays empty when the stop is gone or has no Stop; the sequence still runs on, so the door
    // closes and the controls return.
    std::vector<Ref<PassengerController>> waiting;
    if (GameObject* stopObject = servedStop_.get()) {
        if (Stop* stop = stopObject->GetComponent<Stop>())
            waiting = stop->passengers;
        else
            Debug::LogError("BusController: the stop " + stopObject->name + " has no Stop");
    }
    StartRoutine(UnloadPassengers(std::move(waiting)));
}

engine::Routine BusController::UnloadPassengers(
    std::vector<Ref<PassengerController>> BoardingPassengers) {
    // Drops destroyed passengers first, so a list holding nothing else counts as an empty bus and
    // takes the short wait.
    std::erase_if(passengersInside, [](const Ref<PassengerController>& p) { return !p; });
    if (passengersInside.empty()) {
        co_await engine::WaitForSeconds{kEmptyBusWait};
        StopBus(BoardingPassengers);
        co_return;
    }
    // Leavers go to the group of the stop being served, whichever kind of stop it is.
    GameObject* stop = servedStop_.get();
    // Null when the stop is gone or has no parent.
    Ref<Transform> group = stop ? stop->transform()->parent() : nullptr;
    for (size_t i = 0; i < passengersInside.size(); ++i) {
        Ref<PassengerController> leaver = passengersInside[i];
        passengersInside.erase(passengersInside.begin() + static_cast<std::ptrdiff_t>(i));
        if (PassengerController* p = leaver.get()) {
            p->gameObject()->SetActive(true);
            p->ExitBus(group.get());
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{kAfterExitsWait};
    StopBus(BoardingPassengers);
}

// Gives each waiting passenger a free seat and sends it in, counting those sent in `boardersOut_`.
// The door waits for that count to fall back to zero.
void BusController::StopBus(const std::vector<Ref<PassengerController>>& passengers) {
    ActivateCinematicCamera();
    // The number is captured by value in the callback, so a late report from visit 3 no longer
    // counts once visit 4 has begun.
    const int visit = ++visit_;
    boardersOut_ = 0;
    // Ends the seat claims of boarders that are gone, already inside or no longer on their way;
    // the ones still walking keep theirs.
    std::erase_if(boarders_, [](const Ref<PassengerController>& p) {
        return !p || p->isInBus || !p->IsBoarding();
    });
    const OwnedAction settled(this, [this, visit] { BoarderSettled(visit); });
    Transform* self = transform();
    for (const auto& entry : passengers) {
        PassengerController* passenger = entry.get();
        if (!passenger) {
            Debug::LogError("BusController: a waiting passenger of this stop is missing");
            continue;
        }
        // Already on the way in from an earlier call: it keeps its seat and its own visit.
        if (passenger->IsBoarding()) continue;
        const bool refused = !passenger->gameObject()->activeSelf() || passenger->isInBus;
        if (!refused) {
            // Free seats only: whoever finds the bus full keeps waiting at the stop.
            const int seat = NextFreeSeat();
            // Not counted in `boardersOut_`, so a passenger left at the stop does not hold the
            // door open.
            if (seat < 0) continue;
            passenger->busEntrance = busEntrance;
            passenger->exitPoint = busExit;
            // The seat can be used without a null test because NextFreeSeat returns only seats
            // whose model exists.
            passenger->seatPosition = PassengersOnSeat[static_cast<size_t>(seat)]->transform();
            passenger->bus = self;
            passenger->transform()->SetParent(self, true);
            // Claims the seat at once, so the search for the next passenger finds it taken.
            boarders_.emplace_back(passenger);
        }
        passenger->LastPassengerAction = settled;
        passenger->BoardBus();
        ++boardersOut_;
    }
    if (boardersOut_ == 0) {
        // Nobody comes aboard, so nobody would close the door.
        CloseDoorAction();
        return;
    }
    // Only visits that send someone in are counted, and odd counts show an ad: 1 and 3 do, 2 does
    // not.
    ++adsCounter;
    if (adsCounter % 2 == 1) ShowInterstitial();
}

// Searches round the list from the seat after the last one given out and tries that one last. With
// 4 seats and `seatIndex` 2 the order is 3, 0, 1, 2. Returns -1 when all are taken or unset; with
// no seats the loop never runs, so there is no modulo by zero.
int BusController::NextFreeSeat() {
    const int count = static_cast<int>(PassengersOnSeat.size());
    for (int step = 1; step <= count; ++step) {
        const int seat = (seatIndex + step) % count;
        GameObject* model = PassengersOnSeat[static_cast<size_t>(seat)].get();
        if (!model || SeatTaken(model->transform())) continue;
        seatIndex = seat;
        return seat;
    }
    return -1;
}

// Looks in both lists, because a seat is also taken while its passenger is still walking to it.
bool BusController::SeatTaken(const Transform* seat) const {
    auto holds = [seat](const Ref<PassengerController>& p) {
        return p && p->seatPosition.get() == seat;
    };
    return std::any_of(passengersInside.begin(), passengersInside.end(), holds) ||
           std::any_of(boarders_.begin(), boarders_.end(), holds);
}

void BusController::BoarderSettled(int visit) {
    // Ignores reports from earlier visits and any beyond the number sent, so the door is not
    // scheduled twice for one visit.
    if (visit != visit_ || boardersOut_ <= 0) return;
    if (--boardersOut_ == 0) CloseDoorAction();
}

void BusController::ShowInterstitial() {
    UIManager* hud = Hud("an interstitial");
    if (AdsManager* ads = hud ? hud->adsObject.get() : nullptr) ads->ShowInterstitialAd();
}

void BusController::ActivateCinematicCamera() {
    if (isCinematicActive) return;
    if (engine::Camera* camera = cinematicCamera.get())
        camera->gameObject()->SetActive(true);
    else
        Debug::LogError("BusController: " + gameObject()->name + " has no stop camera");
    // Set even without a camera, because ReturnToMainCamera releases the bus only while this flag
    // is set.
    isCinematicActive = true;
}

void BusController::CloseDoorAction() {
    Invoke(&BusController::CloseDoor, kDoorCloseDelay);
}

void BusController::CloseDoor() {
    PlayDoor("Close");
    Invoke(&BusController::ReturnToMainCamera, kControlsDelay);
}

void BusController::ReturnToMainCamera() {
    if (UIManager* hud = Hud("the driving controls"))
        ShowHudObject(hud->BusControls, true, "BusControls");
    if (isCinematicActive) {
        if (engine::Camera* camera = cinematicCamera.get()) camera->gameObject()->SetActive(false);
        isCinematicActive = false;
        SetKinematic(false);
    }
    ActivateLastStop();
}

void BusController::ActivateLastStop() {
    // At the first stop there may be no previous one, and then nothing is switched on.
    if (GameObject* stop = lastStop.get()) stop->SetActive(true);
}

// Destroyed passengers do not count: 3 live ones on 12 seats fill 0.25. A bus without seats shows
// 0 instead of dividing by zero.
void BusController::FillCapacityBar() {
    UIManager* hud = Hud("the capacity gauge");
    engine::Image* gauge = hud ? hud->CapacityFillImage.get() : nullptr;
    if (!gauge) return;
    const auto seated = std::count_if(passengersInside.begin(), passengersInside.end(),
                                      [](const Ref<PassengerController>& p) { return !!p; });
    gauge->SetFillAmount(TotalSeatsCapacity > 0
                             ? static_cast<float>(seated) / static_cast<float>(TotalSeatsCapacity)
                             : 0.0f);
}

// `state` must name a state of the door's animator. The visit runs on fixed waits, not on the
// animation's end, so a missing animator does not hold it up.
void BusController::PlayDoor(const char* state) {
    GameObject* door = BusDoor.get();
    engine::Animator* animator = door ? door->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        Debug::LogError("BusController: " + gameObject()->name + " has no door animator");
        return;
    }
    animator->Play(state);
}

void BusController::SetKinematic(bool kinematic) {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        Debug::LogError("BusController: " + gameObject()->name + " has no Rigidbody");
        return;
    }
    // Clears the motion on arrival, so the speed the bus came in with is not left on the body.
    if (kinematic) {
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
    body->SetIsKinematic(kinematic);
}
