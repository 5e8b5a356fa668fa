#pragma once

#include <string_view>

namespace plonx {

class AbstractToolData;

/// What a player is told to do with a tool: at first, and once the finger is on an object.
struct ToolTips {
    std::string_view AttachTheBeginning;
    std::string_view AttachTheEnd;

    /// Both are empty for a tool that needs no explaining.
    static ToolTips For(const AbstractToolData& tool);
};

}  // namespace plonx
