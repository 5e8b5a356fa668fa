#pragma once

#include "game/common/prelude.h"

namespace plonx {

class GDPRPopup;

/// Fills an interface node with the first screen that a new player sees: the title and the privacy terms.
GDPRPopup& BuildConsentScreen(Node& window);

}  // namespace plonx
