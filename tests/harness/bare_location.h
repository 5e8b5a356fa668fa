#pragma once

namespace plonx {

/// The name of the location, of its scene, and its id.
inline constexpr const char* BareLocationName = "Bare Room";

/// Makes the default location of this run one with a camera and the object services, and nothing else.
void AddBareLocation();

}  // namespace plonx
