#pragma once

#include "engine/injection/container.h"
#include "game/common/prelude.h"

namespace plonx {

class ConnectingToolManagerVisualizer;
class ObjectToolsLibrariesContainer;

/// Binds a location's tools, the gestures that go with them, and their manager.
struct ToolsInstaller {
    ObjectToolsLibrariesContainer& Libraries;
    ConnectingToolManagerVisualizer& ManagerVisualizer;

    void Install(Container& container) const;
};

}  // namespace plonx
