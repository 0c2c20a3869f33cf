#pragma once

namespace scenes {

/// Names the traffic component's two layers as its settings call them (12: cars, 13: lights).
void RegisterTrafficLayers();

}  // namespace scenes
