#pragma once

#include "engine/injection/container.h"
#include "game/functions_tools/functions/function_handler.h"
#include "game/functions_tools/functions/object_lookup.h"

namespace plonx {

/// The base of the handlers whose panel belongs to one keeper of an object, and closes when another is pressed.
template <class T, class Panel>
class PanelFunctionHandler : public GuiFunctionHandler<T>, public IPanelHandler {
public:
    /// The panel needs its handler too, so neither can be given the other when it is made.
    void Construct(Container& container) {
        _panel = container.Resolve<Panel>();
        _panel->OnHidden.Subscribe(this, [this] {
            _keeper = nullptr;
            this->InvokeOnFunctionStateUpdatedEvent();
        });
    }

    void HandlePanel(InteractableObject* interactableObject) final {
        if (!BelongsTo(interactableObject)) {
            ForceDisablePanel();
        }
    }

    void ForceDisablePanel() final {
        if (_panel) {
            _panel->DisablePanel();
        }
    }
    bool IsActive() const final { return _panel && _panel->IsEnabled(); }

protected:
    /// Opens the panel. The keeper is already the invoker's.
    virtual void Enable(InteractableObject& invoker) = 0;
    /// Whether a press of the function closes the panel rather than opening it on the invoker.
    virtual bool ClosesOnPress(InteractableObject* invoker) { return this->IsOnAt(invoker); }

    Ref<Panel> _panel;
    Ref<BaseComponentsKeeper> _keeper;

private:
    bool BelongsTo(InteractableObject* target) const { return _keeper == KeeperOf(target); }

    bool GetCurrentFunctionStateAtTargetObject(const T&, InteractableObject* target) final {
        return IsActive() && BelongsTo(target);
    }

    void HandleFunctionInternal(InteractableObject* invoker) final {
        // The panel goes with its scene, which a late press may outlive.
        if (!_panel) {
            Log::Warning("The panel of {} has gone", this->CachedFunctionData->Name);
            return;
        }
        if (ClosesOnPress(invoker)) {
            ForceDisablePanel();
        } else if (KeeperOf(invoker)) {
            _keeper = invoker->Keeper();
            Enable(*invoker);
        }
    }
};

}  // namespace plonx
