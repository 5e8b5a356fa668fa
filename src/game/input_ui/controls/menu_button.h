#pragma once

#include "engine/ui/controls/ui_button.h"
#include "game/common/prelude.h"

namespace plonx {

/// Marks an entry of a menu, and names its button for whoever gives that a meaning.
class MenuButton final : public Component {
public:
    Ref<UiButton> Button;
};

}  // namespace plonx
