#pragma once

#include <vector>

#include "game/common/prelude.h"
#include "game/input_ui/focus/hover_data.h"

namespace plonx {

struct InputEvent;
class OnSceneWindowsController;
class UIElement;

/// The window stack: it puts each question to the scenes' window hosts in the order in which they registered, until
/// one answers. It also owns the scale of the interface.
class SupremeWindowsController final : public Object {
public:
    /// The screen height for which the interface is laid out.
    static constexpr float CanvasHeight = 1080;

    /// Carries the new `ScaleFactor`.
    Event<float> OnCanvasScaleChanged;

    /// The scale that the screen's height asks for.
    static float OriginScaleFactor();
    /// That scale with the player's share added.
    float ScaleFactor() const;
    float AdditiveScaleFactorMultiplier() const { return _additiveScaleFactorMultiplier; }
    void SetAdditiveScaleFactorMultiplier(float multiplier);

    void Register(OnSceneWindowsController& host);
    void Unregister(OnSceneWindowsController& host);
    /// The host of the newest scene. Throws when there is none.
    OnSceneWindowsController& GetOnSceneController() const;
    /// The canvas of that host, on which popups are made.
    Node* GetCanvasTransform() const;

    UIElement* GetFocusedWidget() const;
    UIElement* GetWidgetAtPosition(Vec2 position) const;
    HoverDataPtr ProcessHover(Vec2 position) const;
    bool ProcessEvent(const InputEvent& event) const;

private:
    template <class Question>
    auto Ask(Question question) const;

    std::vector<Ref<OnSceneWindowsController>> _onSceneWindowsControllers;
    float _additiveScaleFactorMultiplier = 0;
};

}  // namespace plonx
