/*
 * Puts event, hover and focus questions to the registered window hosts one by one, and the first
 * answer that is neither null nor false ends the search. The list keeps the order of registration:
 * questions start at its front, while popups get the canvas of the host at its back. The interface
 * scale is worked out anew at each call from the screen height and a stored multiplier, and
 * listeners hear of it when that multiplier is set.
 */
#include "game/input_ui/windows/supreme_windows_controller.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"

namespace plonx {

namespace {
/// How much larger the interface is at a multiplier of 1.
constexpr float AdditiveScaleShare = 0.35f;
}  // namespace

template <class Question>
auto SupremeWindowsController::Ask(Question question) const {
    using Answer = std::invoke_result_t<Question, OnSceneWindowsController&>;
    // By index, because a host may register while another answers.
    for (std::size_t i = 0; i < _onSceneWindowsControllers.size(); ++i) {
        // The answer is tested as a condition, so a null pointer, null hover data or false sends
        // the question on to the next host.
        if (Answer answer = question(*_onSceneWindowsControllers[i])) {
            return answer;
        }
    }
    // Value-initialised, so the caller gets null or false when no host answers or none is
    // registered.
    return Answer{};
}

float SupremeWindowsController::OriginScaleFactor() {
    return Screen::Size().y / CanvasHeight;
}

float SupremeWindowsController::ScaleFactor() const {
    // At a screen height of 2160 the origin factor is 2, and a multiplier of 0.5 gives 2 * 1.175 =
    // 2.35.
    return OriginScaleFactor() * (1 + _additiveScaleFactorMultiplier * AdditiveScaleShare);
}

void SupremeWindowsController::SetAdditiveScaleFactorMultiplier(float multiplier) {
    _additiveScaleFactorMultiplier = multiplier;
    // Fires on every call, even when the multiplier stays the same.
    OnCanvasScaleChanged.Fire(ScaleFactor());
}

void SupremeWindowsController::Register(OnSceneWindowsController& host) {
    // A host that registers twice keeps its first place and is asked once.
    if (std::ranges::count(_onSceneWindowsControllers, Ref(host)) == 0) {
        _onSceneWindowsControllers.emplace_back(host);
    }
}

void SupremeWindowsController::Unregister(OnSceneWindowsController& host) {
    std::erase(_onSceneWindowsControllers, Ref(host));
}

OnSceneWindowsController& SupremeWindowsController::GetOnSceneController() const {
    if (_onSceneWindowsControllers.empty()) {
        throw std::logic_error("No window host is registered");
    }
    return *_onSceneWindowsControllers.back();
}

Node* SupremeWindowsController::GetCanvasTransform() const {
    return GetOnSceneController().GetCanvasTransform();
}

UIElement* SupremeWindowsController::GetFocusedWidget() const {
    return Ask([](OnSceneWindowsController& host) { return host.GetFocusedWidget(); });
}

UIElement* SupremeWindowsController::GetWidgetAtPosition(Vec2 position) const {
    // The hosts share one toolkit, so the first one's answer is that of all.
    return _onSceneWindowsControllers.empty() ? nullptr : OnSceneWindowsController::GetWidgetAtPosition(position);
}

HoverDataPtr SupremeWindowsController::ProcessHover(Vec2 position) const {
    return Ask([position](OnSceneWindowsController& host) { return host.ProcessHover(position); });
}

bool SupremeWindowsController::ProcessEvent(const InputEvent& event) const {
    return Ask([&event](OnSceneWindowsController& host) { return host.ProcessEvent(event); });
}

}  // namespace plonx
