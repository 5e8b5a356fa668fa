#pragma once

#include <memory>
#include <vector>

#include "game/input_ui/windows/screen_window.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class FadeGroup;
class SignalBus;
class UiImage;
}  // namespace engine

namespace plonx {

class CameraFollowTarget;
class ICameraFollowController;
class JoysticBaseController;
class JoysticViewElement;
class ListView;
class ObjectFunctionsPreset;
class OutlineObjectService;
class SelectionService;
struct SelectionChangedEventArgs;

struct JoystickGUIShowParams final : IScreenWindowShowParams {
    /// The part to steer.
    Ref<plonx::JoysticBaseController> JoystickBaseController;

    explicit JoystickGUIShowParams(Ref<plonx::JoysticBaseController> controller)
        : JoystickBaseController(std::move(controller)) {}
};

/// Steers one object with two sticks. While it is shown the HUD gives way, the camera follows the object, and a ragdoll
/// can be told to play an animation from a list.
class JoystickGUI final : public Window, public IInit, public IScreenWindow {
public:
    /// Shown while the list of animations is open, and while the camera follows.
    Ref<UiImage> _overlayAnimation;
    Ref<UiImage> _overlayFollowCam;
    Ref<FadeGroup> _canvasGroup;
    Ref<JoysticViewElement> _leftJoystick;
    Ref<JoysticViewElement> _rightJoystick;
    Ref<ListView> _animationList;
    /// Its second folder holds the animations.
    std::shared_ptr<const ObjectFunctionsPreset> _ragdollObjectFunctionsPreset;
    Ref<Node> _animationButton;

    JoystickGUI();

    /// Whether it is shown.
    bool State() const { return _isState; }
    void SetState(bool value);

    void Init() override;
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::JoystickGUI; }
    /// Does nothing without `JoystickGUIShowParams`.
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

    /// The part steered now, or null.
    JoysticBaseController* CurrentController() const { return _currentJoysticController.Get(); }

private:
    void Construct(Container& container) override;
    void Update() override;

    CameraFollowTarget* FollowTarget() const;

    void OnSelectionChanged(UIElement& sender, SelectionChangedEventArgs& args);
    void OnAnimationRagdollClicked(UIElement& sender);
    void OnCameraFollowClicked(UIElement& sender);
    void OnCloseButtonClicked(UIElement& sender);
    void OnAlternativeFireClicked() const;
    void ShowAnimationList(bool shown) const;

    ICameraFollowController* _cameraFollowController = nullptr;
    SignalBus* _signalBus = nullptr;
    OutlineObjectService* _outlineService = nullptr;
    SelectionService* _selectionService = nullptr;
    Ref<JoysticBaseController> _currentJoysticController;
    bool _isState = false;
};

}  // namespace plonx
