#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Cells of one size, row by row from the top left.
class GridLayout final : public ChildLayout {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{};
    /// With neither count above 0, a row has as many cells as fit.
    int Columns = 0;
    /// Fills column by column instead, for a grid that scrolls sideways.
    int Rows = 0;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    Axis FilledFirst() const { return Rows > 0 ? Axis::Vertical : Axis::Horizontal; }
    /// The number of columns or of rows.
    int CountAlong(Axis axis, int cells) const;
    float LengthOf(Axis axis, int count) const;
};

}  // namespace engine
