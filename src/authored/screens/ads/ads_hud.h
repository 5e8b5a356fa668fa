#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class AdsPopup;

/// What a location shows about interstitials: the countdown before one, the button and the popup of the time
/// without them, and the message for a rewarded advertisement that could not be shown. Over the host's windows.
AdsPopup& BuildAdsHud(UiBuilder host);

/// The "Ad is absent" message of a scene, made under its window host.
void BuildAdAbsentController(UiBuilder host);

}  // namespace plonx
