#pragma once

#include "engine/ui/ui_rect.h"
#include "game/common/prelude.h"

namespace plonx {

/// Keeps one length of its rectangle that of another, so that a frame hugs what it holds without laying it out.
class SizeFollower final : public Component {
public:
    Ref<UiRect> Leader;
    Axis Direction = Axis::Horizontal;
    /// Added to the leader's length.
    float Extra = 0;
    float Minimum = 0;
    /// It never grows longer than this one. Optional.
    Ref<UiRect> Limit;

private:
    void LateUpdate() override;
};

}  // namespace plonx
