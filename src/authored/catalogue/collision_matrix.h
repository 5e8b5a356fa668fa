#pragma once

namespace plonx {

/// Tells the simulation which layers collide with which. Once in each run is enough.
void ApplyCollisionMatrix();

}  // namespace plonx
