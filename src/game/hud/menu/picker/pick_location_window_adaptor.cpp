/*
 * Records the picker's size and position at start and works out each move from that record, so
 * repeated moves do not add up.
 */
#include "game/hud/menu/picker/pick_location_window_adaptor.h"

#include <algorithm>
#include <utility>

#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/menu/toggles/main_menu_toggles_base.h"

namespace plonx {

void PickLocationWindowAdaptor::MoveWindow(bool state) {
    // A second opening in a row changes nothing, while a closing always puts the recorded
    // rectangle back.
    if (std::exchange(_windowMoved, state) && state) {
        return;
    }
    Vec2 sizeDelta = _rectSizeDelta;
    Vec2 position = _rectPosition;
    if (state) {
        // At scale 1, a screen 2400 wide gives 1920 - 2400 - 450 = -930; at 1600 the difference is
        // capped at 0, which leaves -450.
        const float scale = GetNode().GetComponentInParent<Canvas>()->ScaleFactor();
        // On a narrow screen the difference would widen the window, and push its close button over the edge.
        sizeDelta.x += std::min((scale * _defaultCanvasSize) - Screen::Size().x, 0.0f) - _sizeOffset;
        position.x += _positionOffset;
    }
    _rectTransform->SetSizeDelta(sizeDelta);
    _rectTransform->SetAnchoredPosition(position);
}

void PickLocationWindowAdaptor::Start() {
    _rectSizeDelta = _rectTransform->SizeDelta();
    _rectPosition = _rectTransform->AnchoredPosition();
    for (const auto& toggle : _toggles) {
        toggle->ButtonsOpened.Subscribe(this, &PickLocationWindowAdaptor::MoveWindow);
    }
}

}  // namespace plonx
