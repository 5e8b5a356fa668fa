#pragma once

#include "game/functions_tools/tools/object_tools_libraries_container.h"

namespace plonx {

/// Every tool of the game, made once in each run.
ObjectToolsLibrariesContainer& ToolCatalogue();

}  // namespace plonx
