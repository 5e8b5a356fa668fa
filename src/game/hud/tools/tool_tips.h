#pragma once

#include <string>
#include <string_view>

namespace plonx {

class AbstractToolData;

/// What a player is told to do with a tool: at first, and once the finger is on an object.
struct ToolTips {
    std::string_view AttachTheBeginning;
    std::string_view AttachTheEnd;

    /// In place of both, for a tool that is not worked in steps.
    std::string_view Note;

    /// All are empty for the default tool, and for one whose own controls explain it.
    static ToolTips For(const AbstractToolData& tool);
    /// The knowledge-base page of a tool that places a joint; null for one that leaves the page as it was.
    static const std::string* TutorialPath(const AbstractToolData& tool);
};

}  // namespace plonx
