#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class ChangeTemperatureFunctionPanel;
class CopyPasteFunctionPanel;
class ExtendFunctionPanel;
class InteractableObjectCanvas;
class ObjectResizePanel;
class ObjectRotatePanel;

struct ObjectCanvas {
    InteractableObjectCanvas& Canvas;
    /// The rectangle that lies over the object.
    UiBuilder Frame;
};

// The controls that functions show round an object. They belong on a screen without a window host: their handles are
// found by the game's fingers, which a widget would swallow.
ObjectCanvas BuildObjectCanvas(UiBuilder screen);
ObjectResizePanel& BuildResizePanel(UiBuilder frame);
ObjectRotatePanel& BuildRotatePanel(UiBuilder frame);
ExtendFunctionPanel& BuildExtendPanel(UiBuilder frame);
CopyPasteFunctionPanel& BuildCopyPastePanel(UiBuilder frame);
ChangeTemperatureFunctionPanel& BuildTemperaturePanel(UiBuilder screen);

}  // namespace plonx
