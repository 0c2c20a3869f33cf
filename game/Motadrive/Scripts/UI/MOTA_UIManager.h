#pragma once
#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// The vehicle component's canvas: dashboard and mobile controls of the player vehicle.
/// So far only what the scene manager reaches; its own behaviour is still to come.
class MOTA_UIManager : public MOTA_UIComponent {};
