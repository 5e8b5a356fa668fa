/*
 * Runs the countdown panel as a coroutine: the panel slides in, its line is rewritten once a
 * second, and it slides out when the finger has lifted. The slides are started without being
 * awaited, so they run beside the count.
 */
#include "game/ads/popups/ads_popup.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"

namespace plonx {
namespace {

bool IsPrimaryPointerDown() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Slot == 0 && touch.InContact()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AdsPopup::Construct(Container&) {
    if (_view) {
        _view->SetAnchoredPosition(Axis::Horizontal, _closeX);
    }
}

Task<> AdsPopup::RunCounter() {
    ShowPanel();
    OnCounterStarted.Fire();
    // Six values of one second each outlast the 3-second slide in, so it has ended before Hide
    // moves the same view the other way.
    for (int value = 5; value >= 0; --value) {
        UpdateUI(value);
        co_await RealSeconds(1);
    }
    co_await While([] { return IsPrimaryPointerDown(); });
    Hide();
    co_await NextFrame();
}

void AdsPopup::UpdateUI(int lastTime) {
    if (!_text) {
        return;
    }
    if (lastTime <= 0 && IsPrimaryPointerDown()) {
        _text->SetText("ADVERTISING STARTS IN \u2590 \u258C SEC");
    } else if (lastTime >= 0) {
        _text->SetText(fmt::format("ADVERTISING STARTS IN <size=130%>{}<size=100%> SEC", lastTime));
    }
}

void AdsPopup::ShowPanel() {
    if (_view) {
        _view->GetNode().SetActive(true);
    }
    Slide(_openX);
}

void AdsPopup::Hide() {
    Slide(_closeX);
}

Task<> AdsPopup::Slide(float targetX) {
    const double start = Time::UnscaledNow();
    while (Time::UnscaledNow() - start < SlideSeconds) {
        if (_view) {
            const float x = _view->AnchoredPosition().x;
            const float step = _animationSpeed * Time::UnscaledDelta();
            _view->SetAnchoredPosition(Axis::Horizontal,
                                       x < targetX ? std::min(targetX, x + step) : std::max(targetX, x - step));
        }
        co_await NextFrame();
    }
    // At the default speed the loop covers about 20 * 3 = 60 of the 1079 units between 594 and
    // -485; this last step covers the rest and makes the end position exact.
    if (_view) {
        _view->SetAnchoredPosition(Axis::Horizontal, targetX);
    }
}

}  // namespace plonx
