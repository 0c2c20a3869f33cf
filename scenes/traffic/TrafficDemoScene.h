#pragma once

namespace scenes {

/// The traffic component's demonstration scene, build index 3 "FLW_Demo": the test network
/// with a spawner following the demo camera, which chases one car, and the control panel
/// (pedal read-outs, car count, next car, density, radius, time scale, behind-the-camera and
/// level-of-detail switches, stress test and restart). The city bus stands parked at the kerb.
void BuildTrafficDemoScene();

void RegisterTrafficDemoScene();

}  // namespace scenes
