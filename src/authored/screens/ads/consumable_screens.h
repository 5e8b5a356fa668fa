#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class UiConsumableObjectListView;

/// The button for more uses of a limited item, this far from the item's pivot.
TemplatePtr MoreUsesButton(std::string name, Vec2 offset);
/// The uses left of a list item, on a disc ringed by the time to the next, with the button for more that it places
/// beside the item. Hidden until the item proves to be limited. Add it after the item's name, which then stays the
/// item's text.
UiConsumableObjectListView& AddUsesBadge(UiBuilder parent, float size, Align place, Vec2 offset,
                                         TemplatePtr moreUsesButton = nullptr);

/// The popup that lists what an item lacks, as a window of the host. It is built active and hides itself at its start.
void BuildLockedDependenciesPopup(UiBuilder host);
/// The popup for an object whose uses are spent, likewise.
void BuildNotEnoughItemsPopup(UiBuilder host);

}  // namespace plonx
