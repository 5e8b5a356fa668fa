#pragma once

#include "authored/catalogue/building/object_builder.h"

namespace plonx {

void BuildDeskLamp(ObjectBuilder& lamp);
void BuildLantern(ObjectBuilder& lantern);
void BuildTorch(ObjectBuilder& torch);
void BuildCandle(ObjectBuilder& candle);

/// What the glow function adds to an object.
TemplatePtr GlowLightPrefab();

}  // namespace plonx
