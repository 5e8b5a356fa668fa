#pragma once

namespace plonx {

/// Registers the scenes and loads the boot scene. Call it once in each run, before the first frame.
void StartGame();

}  // namespace plonx
