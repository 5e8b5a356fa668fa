#pragma once

#include <memory>
#include <string>

#include "authored/screens/kit/ui_builder.h"
#include "game/hud/sandbox_ui_state_handler.h"
#include "game/tutorial/data/tutorial_sequence.h"

namespace plonx {

class TutorialDudePopup;
class TutorialPanel;

namespace tutorial {

/// Where a cell carries its attention dot: by its top right corner, or, with a name, for a step to find it.
void AddDotAnchor(UiBuilder cell, std::string targetName = {});
/// The same in the middle of a picture, for a cell that is dragged from there.
void AddCentredDotAnchor(UiBuilder picture);

/// On a main-list entry: the gesture that a double tap reminds of, beside the entry.
void AddGestureHint(UiBuilder cell, MainListViewItem entry);
/// On an object-menu cell: its name above it while a finger holds a switch that is off.
void AddLongPressLabel(UiBuilder cell);
/// The name and kind of what is dragged out of the library, by the finger.
void BuildObjectHint(UiBuilder window);
/// A location's description, shown when asked until the next touch.
void BuildDescriptionPanel(UiBuilder window);
/// The button that opens the object menu's overview, a cell of that size after the menu's own.
Ref<Node> AddObjectMenuHelp(UiBuilder row, Vec2 size);

/// On a scrolled list: a dot at the end beyond which the tour's dot has been scrolled.
void AddEdgeIndicator(UiBuilder list, bool sideways = false);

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
