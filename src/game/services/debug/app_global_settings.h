#pragma once

namespace plonx {

/// Switches that hold for a whole run.
class AppGlobalSettings {
public:
    /// Whether debug-only interface is shown: true when the game was started with `--debug`.
    static bool HasDebug();
};

}  // namespace plonx
