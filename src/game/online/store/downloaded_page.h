#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/input_ui/menus/window_base.h"
#include "game/online/mods/bundle_manager.h"

namespace engine {
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

/// One installed mod: its delete button, and its update button, which is live once the server has a newer revision.
class DownloadedModButton final : public Component {
public:
    Ref<UiButton> _mainButton;
    Ref<UiButton> _secondaryButton;
    Ref<UiImage> _icon;
    Ref<UiText> _title;
    Ref<UiText> _description;
    Ref<UiText> _donloadCount;
    /// The download count shown.
    int Loads = 0;

    void Init(Task<SpritePtr> screenshot, const std::string& title, const std::string& description, int downloads);
    /// Replaces what the two buttons do.
    void SetCallback(std::function<void()> mainAction, std::function<void()> secondaryAction);
    /// Each button is dead until its task says whether it may be pressed.
    void SetButtonInteractableRoutine(Task<bool> mainTask, Task<bool> versionTask);
    /// Rounded down to its leading digits and a suffix, and always ending in "+".
    static std::string FormatDowloadsCount(int downloads);

private:
    void Awake() override;
    void Update() override;
    Task<> ShowScreenshot(Task<SpritePtr> screenshot);
    Task<> SetInteractable(Ref<UiButton> button, Task<bool> task);

    SpritePtr _templateIcon;
    std::function<void()> _mainAction;
    std::function<void()> _secondaryAction;
    /// What is loading for the mod that the tile shows now.
    std::vector<TaskHandle> _loads;
    int _shownLoads = -1;
};

/// The mods installed on the device, in the order of their register, with their updates.
class DownloadedPage final : public menu::Window<WindowData> {
public:
    Ref<UiRect> _contentHolder;
    TemplatePtr _modViewButton;
    Ref<UiButton> _updateAllButton;
    Ref<UiButton> _closeButton;
    /// Shown while no mod is installed.
    Ref<Node> _emptyNotice;

    void FillupElements();
    void RunUpdate();
    Task<> UpdateMod(BundleRegisterEntry entry);
    /// Whether the server has a revision other than the installed one. Fails when it cannot tell.
    Task<bool> CheckVersion(BundleRegisterEntry entry);
    void RemoveMod(std::string modId);
    void CloseWindow();

    const std::vector<Ref<DownloadedModButton>>& Pool() const { return _pool; }

protected:
    void OnOpened() override { FillupElements(); }
    void OnClosed() override;

private:
    void Construct(Container& container) override;
    void Awake() override;

    /// Runs an update, logs its failure, and refills the list if it is to.
    Task<> RunLogged(BundleRegisterEntry entry, bool refill);
    DownloadedModButton& TakeTile();

    std::vector<Ref<DownloadedModButton>> _pool;
    BundleManager* _bundleManager = nullptr;
};

/// Stands in for the mod store's windows while the device has no network.
class NotInternetConnection final : public menu::Window<WindowData> {
public:
    Ref<UiButton> _closeButton;

private:
    void Start() override;
    void CloseWindow();
};

}  // namespace plonx
