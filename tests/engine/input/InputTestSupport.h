#pragma once
#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"

namespace input_test {

/// A fresh world with scripted input; the project's axes are back to the defaults afterwards.
class InputTest : public testing_support::WorldTest {
  protected:
    ~InputTest() override { engine::InputAxes::Reset(); }

    /// Presses (or releases) and runs one frame.
    void Press(engine::KeyCode key) {
        input.KeyDown(key);
        world.Frame();
    }
    void Release(engine::KeyCode key) {
        input.KeyUp(key);
        world.Frame();
    }

    engine::ScriptedInputBackend& input = engine::InstallScriptedInput(world);
};

}  // namespace input_test
