#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

/// A driver's seat at these fractions of the picture, and the place where the driver gets out.
void HasDriverSeat(const ObjectBuilder& vehicle, Vec2 seat, Vec2 stepOff);

/// Puts the vehicle's solid colliders on the layer among which seats are sought. Call it once they are all there.
void IsOnVehicleLayer(const ObjectBuilder& vehicle);

}  // namespace plonx
