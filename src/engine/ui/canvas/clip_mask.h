#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

/// Clips the drawing and the hits of everything below its node to its rectangle, which may be rotated.
class ClipMask final : public UiPart {
public:
    /// Clips drawing to the opaque part of the node's own graphic instead.
    bool UsesGraphic = false;
};

}  // namespace engine
