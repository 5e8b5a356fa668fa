#pragma once

#include <vector>

#include "game/functions_tools/tools/abstract_tool_data.h"

namespace plonx {

/// The tools that hold objects together.
std::vector<ToolDataContainerPtr> BindingTools();

/// The tools that pass something on from one object to another.
std::vector<ToolDataContainerPtr> ConductorTools();

}  // namespace plonx
