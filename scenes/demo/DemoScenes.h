#pragma once

namespace scenes {

/// The vehicle component's demo, after the game's own scenes: the hub with the demo menu
/// (build index 4, "MOTA_Demo_AIO"), the AI drive (5, "MOTA_Demo_City"), the recorder (6,
/// "MOTA_Demo_BlankMobile") and the trailer (7, "MOTA_Demo_Transport"). The menu is kept across
/// their loads; the asset "MOTA_DemoScenes" names them by these paths.
void RegisterDemoScenes();

void BuildDemoHubScene();
void BuildDemoCityScene();
void BuildDemoBlankScene();
void BuildDemoTransportScene();

}  // namespace scenes
