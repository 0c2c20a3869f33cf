#pragma once
#include "engine/core/Behaviour.h"

/// Base of the vehicle component's UI widgets.
/// So far empty; its own behaviour is still to come.
class MOTA_UIComponent : public engine::Behaviour {};
