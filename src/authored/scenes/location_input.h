#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// Gives a location its fingers and its selection, with their bindings. The scene must also bind its `Camera`, and
/// have a `WorldRaycaster` on that.
void BuildLocationInput(Scene& scene);

}  // namespace plonx
