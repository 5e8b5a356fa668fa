/*
 * Keeps a list of ageing positions behind the node and draws them as one stroke that ends at the
 * node. `LateUpdate` ages, drops and adds marks, while `Draw` and `LocalBounds` add the node's
 * current position themselves, so that the trail reaches it between marks.
 */
#include "engine/render/renderers/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

Rect TrailRenderer::LocalBounds() const {
    Rect bounds = Rect::FromCenter(Head(), {});
    for (const Mark& mark : _marks) {
        bounds.Encapsulate(mark.Position);
    }
    return bounds.Expanded(std::max(StartWidth, EndWidth) / 2);
}

void TrailRenderer::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    _stroke.clear();
    for (const Mark& mark : _marks) {
        // With a `Duration` of 0.2, a mark aged 0.1 gives 0.5, halfway from the start's width and
        // colour to the end's.
        const float age = InverseLerp(0, Duration, mark.Age);
        _stroke.push_back({mark.Position, Lerp(StartWidth, EndWidth, age), Lerp(StartColor, EndColor, age)});
    }
    _stroke.push_back({Head(), StartWidth, StartColor});
    DrawStroke(list, _stroke, {.RoundCaps = true}, transform, material.ToPaint());
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : _marks) {
        mark.Age += Time::Delta();
    }
    DropExpiredMarks();
    // The empty test comes first because `back` needs an element.
    if (_marks.empty() || Distance(_marks.back().Position, Head()) >= MinPointDistance) {
        _marks.push_back({Head()});
    }
}

Vec2 TrailRenderer::Head() const {
    return GetNode().DrawPosition();
}

void TrailRenderer::DropExpiredMarks() {
    std::erase_if(_marks, [this](const Mark& mark) { return mark.Age > Duration; });
}

}  // namespace engine
