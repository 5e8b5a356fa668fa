#pragma once

#include "engine/ui/ui_rect.h"
#include "game/common/utilities/extensions.h"

namespace plonx {

/// Shows a decoration at each edge of a scroll view beyond which content is hidden.
class ScrollBorder final : public ExtendedBehaviour {
public:
    /// By how many units the top and bottom borders are narrowed.
    enum class CollapseType { FullVision = 0, HalfVision = 300, Hide = 450 };

    /// In screen pixels: less hidden content than this is not marked.
    static constexpr float Threshold = 20;

    Ref<UiRect> Viewport;
    Ref<UiRect> Content;
    /// Each of the four is optional. The first two are stretched across their parent.
    Ref<UiRect> Top;
    Ref<UiRect> Bottom;
    Ref<Node> Left;
    Ref<Node> Right;

    /// Half vision keeps their left ends in place; hiding narrows them at both ends.
    void CollapseBorder(CollapseType type);

private:
    void LateUpdate() override;
};

}  // namespace plonx
