#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/common/prelude.h"

namespace plonx {

/// A button that its group lets switch a panel on and off.
class Tab final : public Component {
public:
    /// The panel. Optional.
    Ref<Node> TabWindow;
    Ref<UiButton> TabButton;
    Ref<UiImage> BackgroundImage;
    /// Fired before the panel is switched.
    Event<bool> OnActiveStateChanging;

    /// From now on a click calls the callback, in place of any earlier one.
    void Initialize(std::function<void()> callback);
    void SetBgImage(SpritePtr sprite) { BackgroundImage->Sprite = std::move(sprite); }
    void ChangeEnabledState(bool state);

private:
    void OnButtonClick();

    std::function<void()> _callback;
};

/// Keeps at most one of its tabs on.
class TabGroup final : public Component {
public:
    /// Optional.
    Ref<Tab> DefaultTab;
    std::vector<Ref<Tab>> Tabs;
    /// Whether a click on the active tab switches it off.
    bool UseDoubleTapToCloseTab = false;

    /// Wires the tabs and switches all but the default one off. It also runs when the group starts.
    void Initialize();
    /// The tab does not respond before the next `Initialize`.
    void AddTab(Tab& tab) { Tabs.emplace_back(tab); }

    Tab* ActiveTab() const { return _activeTab.Get(); }
    void SetActiveTab(Tab& tab);
    void DisableActiveTab();
    void OnTabButtonClick(Tab& tab);

private:
    void Start() override { Initialize(); }

    Ref<Tab> _activeTab;
};

/// The base of a panel that wants to know when its tab is set up and switched.
class TabWindow : public Component {
public:
    Event<> OnInitializing;
    /// Fired before its node is switched.
    Event<bool> OnEnabledStateChanging;

    void Initialize() { OnInitializing.Fire(); }
    void ChangeEnabledState(bool state);
};

}  // namespace plonx
