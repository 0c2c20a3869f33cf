#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include "Flowtide/Scripts/FLW_VehicleTypes.h"

namespace engine {
class GameObject;
}

namespace scenes {

/// What sets one traffic car apart from another; each car kind fills one of these as a table.
struct TrafficCarSpec {
    const char* name;
    FLW_VehicleTypes::VehicleType vehicleType;
    float mass;                 ///< kg
    engine::Vector3 bodySize;   ///< m: width, height, length of the lower body
    engine::Vector3 cabinSize;  ///< m: the glasshouse on top of it
    float cabinZ;               ///< m: where the cabin sits along the body
    float groundClearance;      ///< m under the body
    float wheelRadius;          ///< m
    float track;                ///< m from the centre line to a wheel
    float frontAxleZ;           ///< m
    float rearAxleZ;            ///< m
    float spring;               ///< N/m per wheel
    float damper;               ///< N·s/m per wheel
    float engineTorque;         ///< N·m at the torque peak
    float maximumSpeed;         ///< km/h
    float brakeTorque;          ///< N·m per braked wheel
    float steerAngle;           ///< degrees
    float enginePitch;          ///< Hz of the engine tone at idle
    engine::Color paint;        ///< until the car repaints itself when it drives off
};

/// A traffic car built from `spec`: body and cabin meshes, four wheel colliders with their
/// models, brake lights, indicators and headlights with their lamps, engine and horn sounds and
/// one paint slot. Built active; wakes when the surrounding build scope closes.
engine::GameObject* BuildTrafficCar(const TrafficCarSpec& spec);

}  // namespace scenes
