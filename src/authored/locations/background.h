#pragma once

#include "authored/locations/scenery.h"

namespace plonx {

/// A look's background: sky, sun, clouds and three ranges of land, each nearer one moving faster.
TemplatePtr BackgroundTemplate(const Scenery& scenery);

}  // namespace plonx
