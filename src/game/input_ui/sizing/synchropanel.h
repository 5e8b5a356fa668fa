#pragma once

#include "engine/ui/ui_rect.h"
#include "game/common/prelude.h"

namespace plonx {

/// Copies the placement of one rectangle onto another.
class WeirdExtension {
public:
    /// The anchors, the pivot, the size and the anchored position.
    static void CopyFrom(UiRect& target, const UiRect& example);
    /// The same without the size.
    static void CopyPositionFrom(UiRect& target, const UiRect& example, Vec2 offset = {});
};

/// Makes another rectangle follow its own, every frame: a list's content, say, for buttons outside the list's mask.
class Synchropanel final : public Component {
public:
    Ref<UiRect> target;
    /// For those that place things on the target.
    Ref<UiRect> usualRect;

private:
    void Update() override;
};

}  // namespace plonx
