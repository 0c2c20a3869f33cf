/*
 * Gives the vehicle component one shared set of static events, so that senders and listeners need
 * not know each other. Each event has an alias for its signature, a static object to subscribe to
 * and an `Event_` function that raises it. The raisers only pass their argument on and keep no
 * state.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {
// Declared only, since the events carry pointers and references; a handler that looks inside one
// of these types includes its header itself.
class Collision;
}

class MOTA_Camera;
class MOTA_CarController;
class MOTA_UIManager;

/// The vehicle component's static events. Handlers run in subscription order on the main
/// thread; handlers bound to a destroyed owner are skipped.
class MOTA_Events {
  public:
    using onMOTASpawned = engine::Event<MOTA_CarController*>;
    using onMOTADestroyed = engine::Event<MOTA_CarController*>;
    using onMOTAAISpawned = engine::Event<MOTA_CarController*>;
    using onMOTAAIDestroyed = engine::Event<MOTA_CarController*>;
    using onMOTACollision = engine::Event<MOTA_CarController*, const engine::Collision&>;
    using onMOTACameraSpawned = engine::Event<MOTA_Camera*>;
    using onMOTAUISpawned = engine::Event<MOTA_UIManager*>;
    using onMOTAUIDestroyed = engine::Event<MOTA_UIManager*>;
    using onMOTAUIInformer = engine::Event<const std::string&>;
    using onBehaviorChanged = engine::Event<>;
    using onVehicleChanged = engine::Event<>;
    using onVehicleChangedToVehicle = engine::Event<MOTA_CarController*>;

    // `inline` makes these one object for the whole program, so a handler added in one source file
    // hears a raise from another.
    static inline onMOTASpawned OnMOTASpawned;
    static inline onMOTADestroyed OnMOTADestroyed;
    static inline onMOTAAISpawned OnMOTAAISpawned;
    static inline onMOTAAIDestroyed OnMOTAAIDestroyed;
    static inline onMOTACollision OnMOTACollision;
    static inline onMOTACameraSpawned OnMOTACameraSpawned;
    static inline onMOTAUISpawned OnMOTAUISpawned;
    static inline onMOTAUIDestroyed OnMOTAUIDestroyed;
    static inline onMOTAUIInformer OnMOTAUIInformer;
    static inline onBehaviorChanged OnBehaviorChanged;
    static inline onVehicleChanged OnVehicleChanged;
    static inline onVehicleChangedToVehicle OnVehicleChangedToVehicle;

    static void Event_OnMOTASpawned(MOTA_CarController* vehicle) { OnMOTASpawned.Invoke(vehicle); }
    static void Event_OnMOTADestroyed(MOTA_CarController* vehicle) {
        OnMOTADestroyed.Invoke(vehicle);
    }
    // AI vehicles have their own pair of events. Raising this one does not raise OnMOTASpawned, so
    // a listener interested in both subscribes to both.
    static void Event_OnMOTAAISpawned(MOTA_CarController* vehicle) {
        OnMOTAAISpawned.Invoke(vehicle);
    }
    static void Event_OnMOTAAIDestroyed(MOTA_CarController* vehicle) {
        OnMOTAAIDestroyed.Invoke(vehicle);
    }
    // The collision is handed on by reference; a handler that needs it after returning copies what
    // it needs.
    static void Event_OnMOTACollision(MOTA_CarController* vehicle,
                                      const engine::Collision& collision) {
        OnMOTACollision.Invoke(vehicle, collision);
    }
    static void Event_OnMOTACameraSpawned(MOTA_Camera* camera) {
        OnMOTACameraSpawned.Invoke(camera);
    }
    static void Event_OnMOTAUISpawned(MOTA_UIManager* ui) { OnMOTAUISpawned.Invoke(ui); }
    static void Event_OnMOTAUIDestroyed(MOTA_UIManager* ui) { OnMOTAUIDestroyed.Invoke(ui); }
    static void Event_OnMOTAUIInformer(const std::string& info) { OnMOTAUIInformer.Invoke(info); }
    static void Event_OnBehaviorChanged() { OnBehaviorChanged.Invoke(); }
    static void Event_OnVehicleChanged() { OnVehicleChanged.Invoke(); }
    // Independent of OnVehicleChanged: neither raiser calls the other, so a sender that wants both
    // kinds of listener reached calls both.
    static void Event_OnVehicleChangedToVehicle(MOTA_CarController* carController) {
        OnVehicleChangedToVehicle.Invoke(carController);
    }
};
