#pragma once

class MOTA_Settings;

namespace scenes {

/// Gives the vehicle settings synthesised clips for every vehicle sound they lack: a diesel
/// engine in four layers (idle, low, medium, high; the sources' pitch follows the rpm),
/// starter, turbo whistle and blow-off, gear clicks, reversing whine, brake squeal, nitrous,
/// exhaust pops, wind, crashes and the tyre's deflate, inflate and flat rumble.
void SynthesiseVehicleSounds(MOTA_Settings& settings);

}  // namespace scenes
