#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class Button;
class LibraryPanel;
class ToolPanel;

/// The two panels that open beside the main list. Both are as high as their parent allows.
LibraryPanel& BuildLibraryPanel(UiBuilder parent);
ToolPanel& BuildToolPanel(UiBuilder parent, Button& exitButton);

}  // namespace plonx
