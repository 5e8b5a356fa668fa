#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class SavePanel;

SavePanel& BuildSaveDialog(UiBuilder screen);
void BuildConstructionDialog(UiBuilder screen);
void BuildLoadErrorNotice(UiBuilder screen);
/// A small notice at the top of the screen, which takes no touches.
void BuildAutoSaveIndicator(UiBuilder screen);

}  // namespace plonx
