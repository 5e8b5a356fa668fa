#pragma once

#include "game/common/prelude.h"

namespace plonx {

/// What a scene's own event bindings call to move and empty the `PlayerHand`.
class HandDataUpdater final : public Component {
public:
    void UpdateScreenPosition(Vec2 position);
    void OnPointerUp();
};

}  // namespace plonx
