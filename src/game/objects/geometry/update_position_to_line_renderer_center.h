#pragma once

#include "game/common/prelude.h"

namespace engine {
class LineRenderer;
}

namespace plonx {

/// Keeps its node at the middle point of a line that is drawn in world space.
class UpdatePositionToLineRendererCenter final : public Component {
public:
    Ref<engine::LineRenderer> LineRenderer;

private:
    void LateUpdate() override;
};

}  // namespace plonx
