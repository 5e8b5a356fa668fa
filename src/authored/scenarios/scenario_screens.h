#pragma once

#include <memory>

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class CowModTutorial;
class DialogGUI;
class JoystickGUI;
class StoryModGUI;
struct ModStoreStaticData;

/// The HUD of a scenario level: the close and restart buttons in the top left, the goals along the top.
StoryModGUI& BuildStoryModHud(UiBuilder host);

/// The hints that teach the saucer's sticks, beside them; hidden until the lesson shows them.
CowModTutorial& BuildCowTutorial(UiBuilder host, const JoystickGUI& joystick);

/// The greeting of the saucer levels, shown once per installation.
DialogGUI& BuildCowWelcome(UiBuilder host);

/// The scenario windows that the factory makes: the win, lose and reward popups.
std::shared_ptr<ModStoreStaticData> ScenarioWindows();

}  // namespace plonx
