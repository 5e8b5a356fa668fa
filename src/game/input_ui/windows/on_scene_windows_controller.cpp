/*
 * Manages the windows that are children of its node. `_screenWindowsOrderedList` serves to find,
 * show, hide and delete screen windows, while input, hover, focus and updates walk the child nodes
 * in reverse. Waking lists the windows already in the scene, and `Start` initialises the active
 * ones. `Construct` registers the controller with the supreme controller, and `OnDestroy` takes it
 * out again.
 */
#include "game/input_ui/windows/on_scene_windows_controller.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/pointer/raycast.h"
#include "game/common/the.h"
#include "game/common/utilities/utils.h"
#include "game/input_ui/input/input_manager.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/input_ui/windows/window.h"
#include "game/input_ui/windows/windows_provider.h"

namespace plonx {

using WindowTask = IWindowsController::WindowTask;

namespace {

/// A window that has closed stays until the end of the frame, and must not be modal again for that long.
bool IsLeaving(const Window& window) {
    return window.IsClosing() || window.IsDisposed();
}

}  // namespace

Node* OnSceneWindowsController::GetCanvasTransform() const {
    return Canvas ? &Canvas->GetNode() : nullptr;
}

WindowTask OnSceneWindowsController::CreateWindowAsync(WindowTypeEnum windowType) {
    const TemplatePtr prefab = _windowsProvider->GetWindowPrefab(windowType);
    if (!prefab) {
        throw std::invalid_argument(fmt::format("No template for the window type {}", static_cast<int>(windowType)));
    }
    // The new window is only listed here; showing it takes a separate call.
    co_return _screenWindowsOrderedList.emplace_back(Instantiate(prefab, GetNode()).RequireComponent<IScreenWindow>());
}

WindowTask OnSceneWindowsController::ShowWindowAsync(WindowTypeEnum windowType) {
    // An unknown type gives a null window, which the other overload answers with null.
    return ShowWindowAsync(FindWindow(windowType));
}

// The window is taken by value because the coroutine still needs it after the wait.
WindowTask OnSceneWindowsController::ShowWindowAsync(Ref<IScreenWindow> window) {
    if (!IsListed(window)) {
        co_return nullptr;
    }
    co_await window->ShowAsync();
    co_return window;
}

WindowTask OnSceneWindowsController::HideWindowAsync(WindowTypeEnum windowType) {
    return HideWindowAsync(FindWindow(windowType));
}

WindowTask OnSceneWindowsController::HideWindowAsync(Ref<IScreenWindow> window) {
    if (!IsListed(window)) {
        co_return nullptr;
    }
    co_await window->HideAsync();
    co_return window;
}

Task<> OnSceneWindowsController::DeleteWindowAsync(Ref<IScreenWindow> window) {
    // A window that is not in the list is left alone, so this cannot destroy one that belongs
    // elsewhere.
    if (IsListed(window)) {
        window->WindowNode().Destroy();
        std::erase(_screenWindowsOrderedList, window);
    }
    co_return;
}

bool OnSceneWindowsController::ProcessEvent(const InputEvent& event) const {
    return Utils::ProcessModalChildReverse<Window>(GetNode(), [&event](Window& window) {
               if (IsLeaving(window)) {
                   return ProcessResult::PassedThrough;
               }
               if (window.ProcessEvent(event)) {
                   return ProcessResult::Processed;
               }
               // A modal window stops an event that it did not want. The result is then true as
               // well, so the caller sees the event as taken, and the windows behind get nothing.
               return window.IsModal() ? ProcessResult::ModalCut : ProcessResult::PassedThrough;
           }) != ProcessResult::PassedThrough;
}

HoverDataPtr OnSceneWindowsController::ProcessHover(Vec2 position) const {
    HoverDataPtr hoverData;
    Utils::ProcessChildReverse<Window>(GetNode(), [&](Window& window) {
        if (IsLeaving(window)) {
            return false;
        }
        hoverData = window.ProcessHover(position);
        if (!hoverData && window.IsModal()) {
            // The default data is empty but not null, so it ends the walk and keeps the windows
            // behind a modal one from being hovered.
            hoverData = UIElement::DefaultHoverData();
        }
        return hoverData != nullptr;
    });
    return hoverData;
}

UIElement* OnSceneWindowsController::GetFocusedWidget() const {
    UIElement* focused = nullptr;
    Utils::ProcessChildReverse<Window>(GetNode(), [&focused](Window& window) {
        // Each window overwrites the result, so the walk has to end at the first widget found. A
        // modal window without a focused widget does not end it.
        focused = IsLeaving(window) ? nullptr : window.GetFocusedWidget();
        return focused != nullptr;
    });
    return focused;
}

UIElement* OnSceneWindowsController::GetWidgetAtPosition(Vec2 position) {
    const Node* hit = TopGraphicAt(position);
    return hit ? hit->GetComponentInParent<UIElement>() : nullptr;
}

void OnSceneWindowsController::Construct(Container& container) {
    container.Fill(_windowsProvider);
    _supremeWindowsController = container.Resolve<SupremeWindowsController>();
    _supremeWindowsController->Register(*this);
    if (updateScale) {
        _supremeWindowsController->OnCanvasScaleChanged.Subscribe(this, &OnSceneWindowsController::ApplyScale);
    }
}

void OnSceneWindowsController::Awake() {
    for (const Node* child : GetNode().Children()) {
        auto* screenWindow = child->GetComponent<IScreenWindow>();
        // A window created before this point is listed already and must not be entered twice.
        if (screenWindow && !IsListed(screenWindow)) {
            _screenWindowsOrderedList.emplace_back(screenWindow);
        }
    }
}

void OnSceneWindowsController::InitWindows() {
    // Walks a copy, since an `Init` may add or remove children.
    for (const Node* child : std::vector(GetNode().Children())) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (auto* init = child->GetComponent<IInit>()) {
            init->Init();
        }
        if (auto* window = child->GetComponent<Window>()) {
            // Comes after `Init`, so that the focus content reflects what that has changed.
            window->RefreshFocusContent();
        }
    }
}

void OnSceneWindowsController::Start() {
    // Not on waking, which a parent does before its children: an `Init` may hide widgets that have yet to wake.
    InitWindows();
    if (updateScale) {
        // The subscription only reports later changes, so the current scale is fetched once here.
        ApplyScale(_supremeWindowsController->ScaleFactor());
    }
}

void OnSceneWindowsController::Update() {
    // Repeated each frame, so the toolkit's pointer follows the input manager's switch.
    PointerRouter::Get().SetEnabled(The::InputManager().Enabled);
    // The unscaled time keeps windows running while the game's time is slowed or stopped.
    Utils::ProcessChildReverse<Window>(GetNode(),
                                       [](Window& window) { return window.ProcessUpdate(Time::UnscaledDelta()); });
}

void OnSceneWindowsController::OnDestroy() {
    // Still null if the controller is destroyed before `Construct` has run.
    if (_supremeWindowsController) {
        _supremeWindowsController->Unregister(*this);
    }
}

void OnSceneWindowsController::ApplyScale(float scaleFactor) {
    Canvas->SetScaleFactor(scaleFactor);
}

bool OnSceneWindowsController::IsListed(const Ref<IScreenWindow>& window) const {
    // A null reference never counts as listed, which lets the callers pass on a failed search.
    return window && std::ranges::count(_screenWindowsOrderedList, window) > 0;
}

Ref<IScreenWindow> OnSceneWindowsController::FindWindow(WindowTypeEnum windowType) const {
    const auto match = std::ranges::find_if(_screenWindowsOrderedList, [windowType](const auto& window) {
        // A listed window may have been destroyed elsewhere, so each entry is tested first. Of two
        // windows with the same type, the one listed earlier is found.
        return window && window->WindowType() == windowType;
    });
    return match != _screenWindowsOrderedList.end() ? *match : nullptr;
}

}  // namespace plonx
