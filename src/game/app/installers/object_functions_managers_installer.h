#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace engine {
class Container;
}

namespace plonx {

class ChangeTemperatureFunctionPanel;
class CopyPasteFunctionPanel;
class ExtendFunctionPanel;
class InteractableObjectCanvas;
class ObjectResizePanel;
class ObjectRotatePanel;
struct ObjectOutlineSettingsData;

/// Binds a location's object functions: the outlines, the executor, the panels, the handlers and their factories.
struct ObjectFunctionsManagersInstaller {
    std::shared_ptr<ObjectOutlineSettingsData> OutlineSettings;
    InteractableObjectCanvas& Canvas;
    ObjectResizePanel& ResizePanel;
    ObjectRotatePanel& RotatePanel;
    ExtendFunctionPanel& ExtendPanel;
    CopyPasteFunctionPanel& CopyPastePanel;
    ChangeTemperatureFunctionPanel& TemperaturePanel;

    void Install(Container& container) const;
};

}  // namespace plonx
