#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/node_template.h"

/// The game uses the engine's names unqualified. Where both have a name, the game's hides the engine's.
namespace plonx {
using namespace engine;
}
