#pragma once
#include "engine/core/Event.h"

/// What a traffic car hands its scene-wired listeners; it carries nothing yet.
struct FLW_Output {};

/// A listener list wired in the scene, raised with one FLW_Output.
class FLW_Event_Output : public engine::Event<FLW_Output*> {};
