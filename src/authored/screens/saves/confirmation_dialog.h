#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The template of a `ConfirmationPopup`. It dims and blocks the canvas that it is put under, above all else on it.
TemplatePtr ConfirmationPopupTemplate();
/// The same, with a title that may carry size and weight tags.
TemplatePtr TaggedConfirmationPopupTemplate();

}  // namespace plonx
