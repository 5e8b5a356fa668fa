#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the engine needs to know of a game in order to run it in a window.
struct Application {
    std::string Title;
    /// Names the program, and its folder among the user's data.
    std::string Name;
    std::string Summary;
    /// The sprite that is the window's icon.
    std::string Icon;
    /// Called once, before the first frame.
    std::function<void()> Start;

    /// Reads the command line and runs frames until the window is closed. Returns the process's exit code.
    int Run(int argc, const char* const* argv) const;
};

}  // namespace engine
