#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class UiRect;

/// A component of the interface toolkit. It acts within the rectangle of its node.
class UiPart : public Component {
public:
    /// The node's rectangle, which is added when the node has none.
    UiRect& Rectangle() const;

private:
    mutable Ref<UiRect> _rectangle;
};

}  // namespace engine
