#pragma once

#include "engine/render/renderers/line_renderer.h"
#include "game/common/prelude.h"

namespace plonx {

/// The line that follows the finger while a joint is being drawn.
class ConnectingToolManagerVisualizer final : public Component {
public:
    Ref<engine::LineRenderer> LineRenderer;

    void VisualizeRopeLine(Vec2 startPos, Vec2 finishPos) const { LineRenderer->Points = {startPos, finishPos}; }
    void Clear() const { LineRenderer->Points.clear(); }
};

}  // namespace plonx
