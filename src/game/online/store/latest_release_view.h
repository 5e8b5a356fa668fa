#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "game/online/mods/mod_data.h"
#include "game/online/store/base_mod_store_view.h"

namespace engine {
class LayoutHint;
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace plonx {

class BundleManager;
class ModeView;

/// One mod of the release list.
class ModViewButton final : public Component {
public:
    Ref<UiButton> _button;
    Ref<UiImage> _icon;
    Ref<UiText> _title;
    Ref<UiText> _description;
    Ref<UiText> _price;

    /// Sets the texts at once, and the picture when it has come. Until then the tile shows its own.
    void Init(Task<SpritePtr> screenshot, const std::string& title, const std::string& description,
              const std::string& price);
    void SetCallback(std::function<void()> action);

private:
    void Awake() override;
    Task<> ShowScreenshot(Task<SpritePtr> screenshot);

    SpritePtr _templateIcon;
    Task<> _screenshotLoad;
    std::function<void()> _action;
};

/// The next and previous controls of the release list. With enough mods they end the scrolling content.
class PageButtons final : public Component {
public:
    Ref<LayoutHint> _layoutElement;
    Ref<UiRect> _rectTransform;
    Ref<UiButton> _nextButton;
    Ref<UiButton> _prevButton;

    Event<> NextButtonAction;
    Event<> PrevButtonAction;

    /// Remembers where the controls were authored.
    void Init();
    void SetLayoutScrollable(bool flag);

private:
    void Awake() override;

    Vec2 _originSize{};
    Vec2 _originPosition{};
};

/// The release list: the mod of the day above the published mods, which are fetched a page at a time as the player
/// scrolls down.
class LatestReleaseView final : public BaseModStoreView {
public:
    /// From this many mods on, the page buttons scroll with the list.
    static constexpr int MaxNotScrollable = 5;
    static constexpr int LowestPageNumber = 0;

    Ref<UiButton> _modOfTheDayButton;
    /// The picture that receives the mod of the day's screenshot.
    Ref<UiImage> _modOfTheDayImage;
    Ref<UiText> _modOfTheDayName;
    Ref<UiRect> _contentHolder;
    TemplatePtr _modViewButton;
    Ref<ModeView> _modeView;
    Ref<Node> _featuredModObject;
    Ref<PageButtons> _pageButtons;

    /// Fetches one page, and appends the mods that are not shown yet.
    Task<> FillupElements(int pageIndex);
    Task<> SetDayMode();
    /// Shows the list again after a mod's page, filling it if it is empty.
    void ActivateView();

    void OnNextPageClicked();
    void OnPrevPageClicked();
    void HighligtedModClicked();

    const std::vector<IModDataPtr>& CachedModes() const { return _cachedModes; }
    int CurrentPage() const { return _currentPage; }

protected:
    void OnOpen(const std::string& elementID) override;
    void OnClose() override;

private:
    void Construct(Container& container) override;
    void OnDestroy() override;

    /// Runs a fill or the mod of the day, and logs its failure.
    Task<> Logged(Task<> task);
    void StartFill(int pageIndex) { Logged(FillupElements(pageIndex)); }
    ModViewButton& TakeTile();
    void OpenMod(const std::string& id);

    std::vector<Ref<ModViewButton>> _pool;
    std::vector<IModDataPtr> _cachedModes;
    BundleManager* _bundleManager = nullptr;
    int _currentPage = LowestPageNumber;
    int _currentMaximumPage = 0;
    IModDataPtr _highligtedData;
    /// Reports the first paging, once for the view.
    std::function<void()> _scrollingAnalyticsCallback;
    CancellationSource _tokenSource;
};

}  // namespace plonx
