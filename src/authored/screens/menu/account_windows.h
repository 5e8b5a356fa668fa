#pragma once

#include "authored/screens/kit/ui_builder.h"

namespace plonx {

class ProfileWindow;
class PublishingPage;

/// The player's own mods on the store, with the form that uploads a saved construction.
PublishingPage& BuildPublishingWindow(UiBuilder screen);
/// The player's account: the login, the profile, the deletion and the switch of personal advertising.
ProfileWindow& BuildProfileWindow(UiBuilder screen);

/// The two questions before an account is deleted.
TemplatePtr CheckBoxPopupTemplate();
TemplatePtr SliderPopupTemplate();

}  // namespace plonx
