/*
 * By default a graphic covers the whole local rectangle of its node.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/ui/ui_rect.h"

namespace engine {

bool Graphic::Covers(Vec2 localPoint) const {
    return Rectangle().LocalRect().Contains(localPoint);
}

}  // namespace engine
