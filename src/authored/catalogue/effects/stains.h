#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "game/common/prelude.h"

namespace plonx {

class DecalsService;

/// What can be splattered over things.
enum class Stain { Tomato, Melon, Pumpkin, Apple, Banana, Oil };

TemplatePtr StainTemplate(Stain stain);
Color ColorOf(Stain stain);

/// Adds the service, which knows every stain, to a node of a scene that is being built.
DecalsService& AddDecalsService(Node& node);

}  // namespace plonx
