#pragma once

#include <memory>

#include "game/input_ui/popups/window_static_data.h"

namespace plonx::tutorial {

/// The knowledge base, the hint popup, the micro hint and the hub, each on its own canvas over the HUD.
std::shared_ptr<WindowStaticData> TutorialWindows();

}  // namespace plonx::tutorial
