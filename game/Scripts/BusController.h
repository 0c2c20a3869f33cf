#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

class PassengerController;

/// The player bus's side of the route: its trigger contacts become the route's events. At a
/// bus stop it runs the stop cycle (fade, controls hidden, bus set down and frozen, door open,
/// about half of the seated passengers out, the waiting ones in, door closed, controls back);
/// at the end point it shows an interstitial and the win panel.
class BusController : public engine::Behaviour {
  public:
    static constexpr const char* kBusStopTag = "BusStop";
    static constexpr const char* kBusStop2Tag = "BusStop2";
    static constexpr const char* kEndPointTag = "EndPoint";

    engine::Ref<engine::Transform> busEntrance;  ///< where boarders walk to
    engine::Ref<engine::Transform> busExit;      ///< where leavers walk to
    engine::Ref<engine::GameObject> BusDoor;     ///< its animator has "Open" and "Close"
    /// One seated model per seat, each a child of the bus; the length is the seat count.
    std::vector<engine::Ref<engine::GameObject>> PassengersOnSeat;
    bool isCinematicActive = false;
    engine::Ref<engine::Camera> cinematicCamera;
    /// The seated passengers, in the order they sat down.
    static inline std::vector<engine::Ref<PassengerController>> passengersInside;
    static inline int TotalSeatsCapacity = 0;
    engine::Ref<engine::GameObject> currentStop;
    engine::Ref<engine::GameObject> lastStop;
    int adsCounter = 0;  ///< stops so far at which passengers were sent to board
    int seatIndex = 0;   ///< the seat handed out last

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetPassengersOnSeats();
    engine::Routine OnTrigger_BusStop(engine::Ref<engine::Collider> other);
    engine::Routine UnloadPassengers(
        std::vector<engine::Ref<PassengerController>> BoardingPassengers);
    void StopBus(const std::vector<engine::Ref<PassengerController>>& passengers);
    void ActivateCinematicCamera();
    void CloseDoorAction();
    void CloseDoor();
    void ReturnToMainCamera();
    void ActivateLastStop();
    /// The capacity gauge := seated passengers / seats.
    static void FillCapacityBar();

  private:
    /// The next free seat after the one handed out last, or -1 when every seat is taken.
    int NextFreeSeat();
    bool SeatTaken(const engine::Transform* seat) const;
    /// A boarder of stop visit `visit` has sat down or been refused.
    void BoarderSettled(int visit);
    void ShowInterstitial();
    void PlayDoor(const char* state);
    void SetKinematic(bool kinematic);

    engine::Ref<engine::GameObject> servedStop_;              ///< the trigger of the running cycle
    std::vector<engine::Ref<PassengerController>> boarders_;  ///< given a seat, not yet seated
    int visit_ = 0;                                           ///< stop visits so far
    int boardersOut_ = 0;  ///< this visit's boarders not yet seated or refused
    bool endPointReached_ = false;
};
