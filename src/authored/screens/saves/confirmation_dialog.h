#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// The template of a `ConfirmationPopup`. It dims and blocks the canvas that it is put under, above all else on it.
TemplatePtr ConfirmationPopupTemplate();

}  // namespace plonx
