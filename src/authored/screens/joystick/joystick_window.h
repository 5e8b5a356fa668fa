#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class JoystickGUI;

/// The window that steers one object with two sticks, hidden until the joystick function opens it.
JoystickGUI& BuildJoystickWindow(UiBuilder host);

}  // namespace plonx
