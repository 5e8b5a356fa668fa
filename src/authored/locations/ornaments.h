#pragma once

#include <vector>

#include "authored/locations/scenery.h"

namespace plonx {

/// A look's ornaments, scattered over the level stretches of a surface. They stand in the same places in every run.
TemplatePtr OrnamentsTemplate(const Scenery& scenery, std::vector<Vec2> surface);

}  // namespace plonx
