#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// A row from the left or a column from the top. A child keeps its own length, or its fitted one, unless its
/// `LayoutHint` makes it flexible.
class StackLayout final : public ChildLayout {
public:
    Axis Direction = Axis::Vertical;
    float Spacing = 0;
    /// Gives every child the column's width or the row's height.
    bool StretchesAcross = false;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The length of the children that are not flexible, with all the gaps.
    float RigidLength(const std::vector<Item>& items) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
};

}  // namespace engine
