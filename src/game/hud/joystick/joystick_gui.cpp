/*
 * Opens and closes the window from which a player steers one object with two sticks. ShowAsync
 * takes the controller from its parameters, binds the sticks to it, sets the camera on its follow
 * target and sets up the alternative fire button; HideAsync undoes this and lets the controller
 * go. In between, _currentJoysticController is what the button handlers and the Z key act on, and
 * without it they do nothing to an object. SetState also fires the signal that moves the main HUD
 * out of the way and back.
 */
#include "game/hud/joystick/joystick_gui.h"

#include "engine/injection/container.h"
#include "engine/injection/signal_bus.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/common/signals.h"
#include "game/content/joystick/joystic_base_controller.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/object_functions_preset.h"
#include "game/functions_tools/handlers/joystick_function_handler.h"
#include "game/functions_tools/outlines/object_outline.h"
#include "game/functions_tools/outlines/outline_object_service.h"
#include "game/hud/joystick/joystic_view_element.h"
#include "game/hud/object_menu/object_menu_panel.h"
#include "game/input_ui/lists/list_view.h"
#include "game/input_ui/selection/selection_service.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/ragdolls/animation/ragdoll_animation_controller.h"
#include "game/ragdolls/balance/ragdoll_hip_controller.h"

namespace plonx {
namespace {

/// The second folder of the character's menu holds its animations.
constexpr std::size_t AnimationsFolder = 1;

// The overlays are optional, so a null image is simply passed over.
void SetShown(const Ref<UiImage>& image, bool shown) {
    if (image) {
        image->GetNode().SetActive(shown);
    }
}

template <class T>
T* FirstInObject(JoysticBaseController& part) {
    // Searches the whole object from its root, not just the steered part; a part without a keeper
    // gives null.
    BaseComponentsKeeper* keeper = part.Keeper().Get();
    return keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<T>(true) : nullptr;
}

}  // namespace

JoystickGUI::JoystickGUI() {
    Handles("OnSelectionChanged", &JoystickGUI::OnSelectionChanged);
    Handles("OnAnimationRagdollClicked", &JoystickGUI::OnAnimationRagdollClicked);
    Handles("OnCameraFollowClicked", &JoystickGUI::OnCameraFollowClicked);
    Handles("OnCloseButtonClicked", &JoystickGUI::OnCloseButtonClicked);
}

void JoystickGUI::Construct(Container& container) {
    container.Fill(_cameraFollowController, _signalBus);
    // These two may be absent from the container; HideAsync restores the outline when it has both.
    _outlineService = container.TryResolve<OutlineObjectService>();
    _selectionService = container.TryResolve<SelectionService>();
    container.Resolve<JoystickFunctionHandler>().SetJoystickGUI(*this);
}

void JoystickGUI::Init() {
    // The size must be above 1 before folder 1 is read. With fewer folders the list stays unbound.
    if (_animationList && _ragdollObjectFunctionsPreset &&
        _ragdollObjectFunctionsPreset->WrapperOverObjectFunctions.size() > AnimationsFolder) {
        const auto& folder = _ragdollObjectFunctionsPreset->WrapperOverObjectFunctions[AnimationsFolder];
        _animationList->SetDataContext(DataRef::ListOf(folder->ObjectFunctions));
    }
    ShowAnimationList(false);
    if (_canvasGroup) {
        // Set directly and not through SetState(false), whose signal would carry HidingType true
        // and toggle the main HUD.
        _canvasGroup->Alpha = 0;
    }
}

void JoystickGUI::SetState(bool value) {
    _isState = value;
    if (_canvasGroup) {
        _canvasGroup->Alpha = value ? 1 : 0;
        _canvasGroup->Interactable = value;
        _canvasGroup->BlocksRays = value;
    }
    if (_signalBus) {
        // Opening sends false, which takes the HUD into logo mode unless it is there already.
        // Closing sends true, which toggles it, so a close has to follow an open.
        _signalBus->Fire(UiSignals::HideMainGUI{.HidingType = !value});
    }
}

Task<> JoystickGUI::ShowAsync(ShowParamsPtr showParams) {
    const auto params = std::dynamic_pointer_cast<const JoystickGUIShowParams>(showParams);
    // Parameters of another type or without a controller end the call before anything is shown or
    // signalled.
    if (!params || !params->JoystickBaseController) {
        co_return;
    }
    JoysticBaseController& controller = *params->JoystickBaseController;
    SetState(true);
    // The outline is off while the object is steered; HideAsync turns it on again for what is
    // still selected.
    if (auto* outline = controller.GetNode().GetComponent<ObjectOutline>()) {
        outline->ChangeOutlineEnabledState(false);
    }
    // Has to come before FollowTarget below, which looks for the camera target through this field.
    _currentJoysticController = controller;
    controller.Enable(*_leftJoystick, *_rightJoystick);
    if (_animationButton) {
        _animationButton->SetActive(controller.AnimationFireButtonAvailable());
    }
    ShowAnimationList(false);
    _cameraFollowController->EnableFollowingTarget(FollowTarget());
    SetShown(_overlayFollowCam, true);
    // The right stick alone carries the alternative fire button. Its callback passes the switch on
    // to the controller.
    _rightJoystick->UpdateAlternativeFireState(controller.AlternativeFireButtonAvailable(),
                                               controller.AlternativeFireEnabled(), controller.AlternativeFireIcon,
                                               [this] { OnAlternativeFireClicked(); });
}

Task<> JoystickGUI::HideAsync() {
    SetState(false);
    _cameraFollowController->DisableFollowingTarget();
    SetShown(_overlayFollowCam, false);
    if (_currentJoysticController) {
        // Disable needs the controller, so the field is cleared after it.
        _currentJoysticController->Disable();
    }
    _currentJoysticController = nullptr;
    // What is still selected stands under its menu again, and shows it.
    if (_outlineService && _selectionService) {
        _outlineService->ChangeOutlineEnabledState(true, _selectionService->GetSelectedObject());
    }
    if (const auto* panel = Scenes::FindComponent<ObjectMenuPanel>()) {
        panel->ResetFunctionToggles();
    } else {
        Log::Warning("Warning panel is ObjectMenuPanel from joystic:");
    }
    co_return;
}

void JoystickGUI::Update() {
    if (Input::WasKeyPressed(Key::Z)) {
        // Harmless while the window is closed, since there is no current controller then.
        OnAlternativeFireClicked();
    }
}

CameraFollowTarget* JoystickGUI::FollowTarget() const {
    return _currentJoysticController ? FirstInObject<CameraFollowTarget>(*_currentJoysticController) : nullptr;
}

void JoystickGUI::OnSelectionChanged(UIElement& /*sender*/, SelectionChangedEventArgs& args) {
    auto* list = dynamic_cast<ListView*>(args.Source.Get());
    // Lets through picks from the animation list alone, and those only while an object is being
    // steered.
    if (!list || list != _animationList || !_currentJoysticController) {
        return;
    }
    auto* animation = FirstInObject<RagdollAnimationController>(*_currentJoysticController);
    const auto data = list->SelectedValue().As<CharacterAnimationFunctionData>();
    // An object without an animation controller, or a selection that holds no animation data,
    // plays nothing.
    if (!animation || !data) {
        return;
    }
    animation->PlayAnimation(data->RagdollAnimationContainer);
    // The driven ragdoll stands still under the sticks; what it is told to do moves it as the animation says.
    if (auto* hip = FirstInObject<RagdollHipController>(*_currentJoysticController)) {
        hip->MoveCoeff = 1;
    }
}

void JoystickGUI::OnAnimationRagdollClicked(UIElement& /*sender*/) {
    // The list's own active flag is the state that gets flipped, so there is no second flag to
    // keep in step.
    ShowAnimationList(!_animationList->GetNode().IsActiveSelf());
}

void JoystickGUI::ShowAnimationList(bool shown) const {
    if (_animationList) {
        _animationList->GetNode().SetActive(shown);
    }
    SetShown(_overlayAnimation, shown);
}

void JoystickGUI::OnCameraFollowClicked(UIElement& /*sender*/) {
    CameraFollowTarget* target = FollowTarget();
    // Following this object already means stop; following something else or nothing means switch
    // to this object. An object without a follow target leaves camera and overlay as they are.
    if (target && _cameraFollowController->FollowTarget() == target) {
        _cameraFollowController->DisableFollowingTarget();
        SetShown(_overlayFollowCam, false);
    } else if (target) {
        _cameraFollowController->EnableFollowingTarget(target);
        SetShown(_overlayFollowCam, true);
    }
}

void JoystickGUI::OnCloseButtonClicked(UIElement& /*sender*/) {
    HideAsync();
}

void JoystickGUI::OnAlternativeFireClicked() const {
    if (_currentJoysticController) {
        // The present value is read from the controller at each click, so the button and the Z key
        // toggle the same state.
        _currentJoysticController->SetAlternativeFireEnabled(!_currentJoysticController->AlternativeFireEnabled());
    }
}

}  // namespace plonx
