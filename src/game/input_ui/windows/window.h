#pragma once

#include "game/common/routines/step_sequence.h"
#include "game/input_ui/focus/focus_panel.h"

namespace plonx {

/// For a direct child of a window host that has start-up work.
class IInit {
public:
    virtual ~IInit() = default;
    /// Called when the host starts, if the child is active then. All below it has woken, and nothing has started.
    virtual void Init() = 0;
};

/// A top-level element: a direct child of a window host, which offers it input, hover and updates.
/// It shows and closes itself by routines that go on while the game is paused.
class Window : public DeepFocusPanel {
public:
    /// A modal window keeps events and the hover from all windows below it. Nothing makes it non-modal again.
    bool IsModal() const { return _isModal; }
    bool IsShown() const { return _isShown; }
    bool IsShowing() const { return _isShowing; }
    bool IsClosing() const { return _isClosing; }
    bool IsAnimating() const { return _isShowing || _isClosing; }

    /// Takes back a closing that is under way. `immediate` is only passed on to the routine.
    void Show(bool immediate = false);
    void ShowModal(bool immediate = false);
    /// Ends by destroying the window. One that is to come back is hidden with `SetVisible` instead.
    void Close(bool immediate = false);
    /// The same, for a routine that waits for the end.
    StepSequence ShowRoutine(bool immediate = false);
    StepSequence CloseRoutine(bool immediate = false);

    /// Offers the event to the focused widget, if that lies inside, and then to its own focused panel.
    bool ProcessEvent(const InputEvent& event) override;
    /// Gives the focus to the pointed widget, if that lies inside, and returns its hover data.
    virtual HoverDataPtr ProcessHover(Vec2 position);
    /// Called every frame with the unscaled frame time. True keeps the call from the windows below.
    virtual bool ProcessUpdate(float /*deltaTime*/) { return false; }

protected:
    /// Switches the node on and waits a frame.
    virtual StepSequence OnShowingRoutine(bool immediate);
    /// Waits a frame.
    virtual StepSequence OnClosingRoutine(bool immediate);

    bool _isModal = false;
    bool _isShown = false;
    bool _isShowing = false;

private:
    void Restart(StepSequence routine);
    StepSequence Showing(bool immediate);
    StepSequence Closing(bool immediate);
    bool Holds(const Ref<UIElement>& widget) const;

    bool _isClosing = false;
};

}  // namespace plonx
