#pragma once

#include "game/functions_tools/functions/abstract_function_data.h"

/// The entries of the objects' menus. Each is one asset for the whole run, so they compare by identity.
namespace plonx::functions {

FunctionDataPtr Activate();
/// Drive a vehicle that way, or halt it.
FunctionDataPtr DriveRight();
FunctionDataPtr DriveLeft();
FunctionDataPtr Equipment();
FunctionDataPtr Flip();
FunctionDataPtr CameraFollow();
FunctionDataPtr Destroy();
FunctionDataPtr Glow();
FunctionDataPtr Rotate();
FunctionDataPtr Resize();
/// By the corners alone, for what must keep its proportions.
FunctionDataPtr ResizeEvenly();
FunctionDataPtr Extend();
FunctionDataPtr Copy();
FunctionDataPtr Kill();
FunctionDataPtr Freeze();
FunctionDataPtr Collision();
FunctionDataPtr Gravity();
FunctionDataPtr Indestructible();
FunctionDataPtr Ignite();
FunctionDataPtr Extinguish();
FunctionDataPtr Temperature();
FunctionDataPtr FireResistance();
FunctionDataPtr Name();
/// Steers it with two sticks.
FunctionDataPtr Joystick();
/// Lets the driver out of a vehicle.
FunctionDataPtr ExitFromCar();
/// Fires all weapons of a vehicle, or stops them.
FunctionDataPtr TransportShoot();

// For a whole selection.
FunctionDataPtr ActivateSelected();
FunctionDataPtr DeleteSelected();
FunctionDataPtr CreateConstruction();

/// Back, middle and front: the index is the layer's number.
FunctionDataList Layers();

/// To the front, one up, one down and to the back, within the object's layer.
FunctionDataList Orders();

/// What a character can be told to do.
FunctionDataList CharacterAnimations();

/// Walk and stand, for an animal.
FunctionDataList AnimalAnimations();

}  // namespace plonx::functions
