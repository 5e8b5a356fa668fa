/*
 * Works out which square of the world a picture should show, and puts its renderers in a fixed
 * drawing order.
 */
#include "game/functions_tools/pictures/framing.h"

#include <algorithm>

#include "engine/render/renderers/renderer.h"

namespace plonx {

std::optional<Rect> SquareAround(std::span<Renderer* const> renderers) {
    std::optional<Rect> all;
    for (const Renderer* renderer : renderers) {
        // One that has nothing to draw may lie anywhere.
        if (const Rect bounds = renderer->Bounds(); bounds.Width() > 0 || bounds.Height() > 0) {
            // The first bounds seed the union, so the world's origin is not drawn into it.
            all = all.value_or(bounds);
            all->Encapsulate(bounds);
        }
    }
    if (!all) {
        return std::nullopt;
    }
    // Bounds 4 wide and 2 high give a side of 2 * 0.55 * 4 = 4.4.
    return Rect::FromCenter(all->Center(), Vec2(2 * OffsetMultiplier * std::max(all->Width(), all->Height())));
}

void SortForPicture(std::span<Renderer*> renderers) {
    // Stable, so renderers with equal keys keep the order they came in; one without a group counts
    // as group order 0.
    std::ranges::stable_sort(renderers, {}, [](const Renderer* renderer) {
        const SortingGroup* group = SortingGroup::Above(&renderer->GetNode());
        return std::pair(renderer->SortingOrder, group ? group->SortingOrder : 0);
    });
}

}  // namespace plonx
