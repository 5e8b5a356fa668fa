#pragma once

#include "engine/ui/alignment.h"

namespace engine {

/// A part that knows how much room its content needs: a text, or a layout of children.
class ContentSize {
public:
    /// Widths are settled before heights, so a height may depend on the rectangle's width.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~ContentSize() = default;
};

}  // namespace engine
