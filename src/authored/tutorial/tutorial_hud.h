#pragma once

#include <memory>
#include <string>

#include "authored/screens/kit/ui_builder.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace plonx {

class TutorialDudePopup;
class TutorialPanel;

namespace tutorial {

/// Where a cell carries its attention dot: by its top right corner, or, with a name, for a step to find it.
void AddDotAnchor(UiBuilder cell, std::string targetName = {});
/// The same in the middle of a picture, for a cell that is dragged from there.
void AddCentredDotAnchor(UiBuilder picture);

/// The pulsing dot itself.
TemplatePtr DotTemplate();
/// The pointing hand.
TemplatePtr HandTemplate();

/// The dimming round what a player should touch, and the blocker of the whole interface.
TutorialPanel& BuildTutorialPanel(UiBuilder host);
/// The guide with its speech bubble.
TutorialDudePopup& BuildGuide(UiBuilder host);
/// The guide's lines.
std::shared_ptr<TutorialDudeData> GuideLines();

}  // namespace tutorial
}  // namespace plonx
