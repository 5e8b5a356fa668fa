#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class SkipitCounter;
class TicketsWindow;

/// The question whether to open an item with a ticket or with an advertisement.
TemplatePtr SkipItPopupTemplate();
/// One free ticket, or three for an advertisement.
TemplatePtr FreeTicketPopupTemplate();

/// A ticket and the player's balance beside it. A pressable one opens the window of the tickets.
SkipitCounter& AddTicketCounter(UiBuilder parent, bool pressable);
/// The window of the tickets, with the free ticket offer: hidden, over all of its parent.
TicketsWindow& BuildTicketsWindow(UiBuilder parent);

}  // namespace plonx
