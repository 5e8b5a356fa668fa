#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/utilities/extensions.h"

namespace plonx {

/// A bar with its percentage in words.
class LoadProgressBar final : public ExtendedBehaviour {
public:
    Ref<UiImage> Filler;
    Ref<UiText> Label;

    /// From 0 to 1. The percentage is rounded down, so that 100 means done.
    void SetProgress(float value);
};

}  // namespace plonx
