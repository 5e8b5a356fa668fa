/*
 * Shows the server's mod list page by page, next to a featured mod. `FillupElements` appends tiles
 * for mods not yet in `_cachedModes`, then may wait until the player has scrolled far enough and
 * call `OnNextPageClicked`, which advances `_currentPage` and asks `StartFill` for the next page.
 * Tiles are pooled, and an inactive one counts as free. Opening a mod only hides this view, while
 * closing the view also forgets the list and cancels the wait.
 */
#include "game/online/store/latest_release_view.h"

#include <algorithm>
#include <cmath>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/store/mode_view.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {

namespace {

constexpr const char* Price = "Free";
/// A page of this many mods or more fetches the next one once the player has scrolled far enough down.
constexpr int AutoPagingCount = 8;
/// How far from the end of the list the tile lies that, once reached, fetches the next page.
constexpr int AutoPagingTileFromEnd = 7;

}  // namespace

void ModViewButton::Awake() {
    _templateIcon = _icon->Sprite;
    _button->OnClick.Subscribe(this, [this] {
        // A tile can be pressed before it has an action, and calling an empty `std::function`
        // throws.
        if (_action) {
            _action();
        }
    });
}

void ModViewButton::Init(Task<SpritePtr> screenshot, const std::string& title, const std::string& description,
                         const std::string& price) {
    // Stopped before the icon is reset, or a late screenshot of the previous mod could land on
    // this one.
    _screenshotLoad.Stop();
    _icon->Sprite = _templateIcon;
    _title->SetText(title);
    _description->SetText(description);
    _price->SetText(price);
    _screenshotLoad = ShowScreenshot(std::move(screenshot));
}

Task<> ModViewButton::ShowScreenshot(Task<SpritePtr> screenshot) {
    try {
        // A null sprite leaves the template icon in place, as does a failure, which is logged.
        if (SpritePtr sprite = co_await screenshot) {
            _icon->Sprite = std::move(sprite);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ModViewButton::SetCallback(std::function<void()> action) {
    _action = std::move(action);
}

void PageButtons::Awake() {
    _nextButton->OnClick.Subscribe(this, [this] { NextButtonAction.Fire(); });
    _prevButton->OnClick.Subscribe(this, [this] { PrevButtonAction.Fire(); });
}

// Records the authored size and position. It must run before the first
// `SetLayoutScrollable(false)`, which restores them; `Construct` sees to that.
void PageButtons::Init() {
    _originSize = _rectTransform->Size();
    _originPosition = _rectTransform->AnchoredPosition();
}

// With the flag set, the layout places the buttons like any other element. Without it they are
// left out of the layout and go back to the recorded place, since the layout may have moved them
// before.
void PageButtons::SetLayoutScrollable(bool flag) {
    _layoutElement->Ignored = !flag;
    GetNode().SetAsLastSibling();
    if (!flag) {
        _rectTransform->SetSize(_originSize);
        _rectTransform->SetAnchoredPosition(_originPosition);
    }
}

void LatestReleaseView::Construct(Container& container) {
    container.Fill(_bundleManager);
    _pageButtons->Init();
    _pageButtons->NextButtonAction.Subscribe(this, &LatestReleaseView::OnNextPageClicked);
    _pageButtons->PrevButtonAction.Subscribe(this, &LatestReleaseView::OnPrevPageClicked);
    _modOfTheDayButton->OnClick.Subscribe(this, &LatestReleaseView::HighligtedModClicked);
    // Runs once: it clears its own holder, so later page turns find it empty. The reset stays last
    // because it destroys the closure and the `this` it captured.
    _scrollingAnalyticsCallback = [this] {
        AnalyticsManager::OpenModStoreWindowSecondPage();
        _scrollingAnalyticsCallback = nullptr;
    };
}

void LatestReleaseView::OnDestroy() {
    // Ends a pending wait for scrolling, which would otherwise go on for a view that is being
    // destroyed.
    _tokenSource.Cancel();
}

void LatestReleaseView::OnOpen(const std::string& /*elementID*/) {
    StartFill(LowestPageNumber);
    // Started apart from the list, so a failure to get the featured mod is logged and leaves the
    // list alone.
    Logged(SetDayMode());
}

void LatestReleaseView::OnClose() {
    for (const Ref<ModViewButton>& tile : _pool) {
        tile->GetNode().SetActive(false);
    }
    // Must be emptied along with the tiles: `FillupElements` skips ids found here, so the next
    // opening would show none of these mods.
    _cachedModes.clear();
    _currentPage = LowestPageNumber;
    // A wait for the player to scroll belongs to the tiles that just went.
    _tokenSource.Cancel();
}

Task<> LatestReleaseView::Logged(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LatestReleaseView::FillupElements(int pageIndex) {
    const ModListViewData page = co_await _bundleManager->GetBundleList(pageIndex);
    _currentMaximumPage = page.PageCount;
    for (const IModDataPtr& mod : page.ModData) {
        // Asking again for a page already shown adds no tiles, and a mod that moved from one page
        // to the next between two requests is not listed twice.
        if (!mod || std::ranges::find(_cachedModes, mod->Id, &IModData::Id) != _cachedModes.end()) {
            continue;
        }
        _cachedModes.push_back(mod);
        ModViewButton& tile = TakeTile();
        tile.Init(_bundleManager->GetBundleScreen(mod), mod->Name, mod->Description, Price);
        tile.SetCallback([this, id = mod->Id] { OpenMod(id); });
        Node& node = tile.GetNode();
        node.SetParent(&_contentHolder->GetNode());
        node.SetLocalScale({1, 1, 1});
        // Claims the tile; left inactive, it would be taken again for the next mod.
        node.SetActive(true);
    }
    // Goes by the size of the page as received, with any skipped mods counted in.
    _pageButtons->SetLayoutScrollable(std::ssize(page.ModData) >= MaxNotScrollable);

    if (_currentPage >= _currentMaximumPage || std::ssize(page.ModData) < AutoPagingCount) {
        co_return;
    }
    std::vector<Ref<ModViewButton>> shown;
    std::ranges::copy_if(_pool, std::back_inserter(shown),
                         [](const Ref<ModViewButton>& tile) { return tile->GetNode().IsActiveSelf(); });
    // Also guards the subscript below: with fewer than 7 tiles the unsigned subtraction would
    // wrap. With 20 shown, the mark is index 13.
    if (std::ssize(shown) < AutoPagingTileFromEnd) {
        co_return;
    }
    const Ref<UiRect> mark = UiRect::Of(shown[shown.size() - AutoPagingTileFromEnd]->GetNode());
    const Ref<UiRect> content = _contentHolder;
    try {
        // Waits while the content's offset is less than the tile's distance: a tile at y -1400
        // holds it until the content reaches 1400. The references are captured by value and tested
        // each time, so the wait also ends if either object is gone.
        co_await While([content, mark] {
            return content && mark && content->AnchoredPosition().y < std::abs(mark->AnchoredPosition().y);
        }).Unless(_tokenSource.Token());
    } catch (const Cancelled&) {
        // Cancelled by closing or destruction, so no further page is asked for.
        co_return;
    }
    OnNextPageClicked();
}

ModViewButton& LatestReleaseView::TakeTile() {
    for (const Ref<ModViewButton>& tile : _pool) {
        if (!tile->GetNode().IsActiveSelf()) {
            return *tile;
        }
    }
    auto& tile = Instantiate(_modViewButton, _contentHolder->GetNode()).RequireComponent<ModViewButton>();
    _pool.emplace_back(tile);
    return tile;
}

void LatestReleaseView::OnNextPageClicked() {
    // With a page count of 3, page 2 is the last. The automatic call from `FillupElements` meets
    // this limit too.
    if (_currentMaximumPage == _currentPage + 1) {
        return;
    }
    // Fires on the first move to a further page, whether by button or by scrolling.
    if (_scrollingAnalyticsCallback) {
        _scrollingAnalyticsCallback();
    }
    ++_currentPage;
    StartFill(_currentPage);
}

void LatestReleaseView::OnPrevPageClicked() {
    if (_currentPage == LowestPageNumber) {
        return;
    }
    --_currentPage;
    StartFill(_currentPage);
}

Task<> LatestReleaseView::SetDayMode() {
    // Stored before the picture is awaited; until it is set, `HighligtedModClicked` does nothing.
    _highligtedData = co_await _bundleManager->GetHighlitedBundle();
    if (!_highligtedData) {
        co_return;
    }
    _modOfTheDayName->SetText(_highligtedData->Name);
    if (SpritePtr screen = co_await _bundleManager->GetBundleScreen(_highligtedData)) {
        _modOfTheDayImage->Sprite = std::move(screen);
    }
    // Comes after the picture has been awaited, so if that request throws, this call does not
    // reveal the panel.
    _featuredModObject->SetActive(true);
}

void LatestReleaseView::HighligtedModClicked() {
    if (_highligtedData) {
        OpenMod(_highligtedData->Id);
    }
}

void LatestReleaseView::OpenMod(const std::string& id) {
    _modeView->Open(id);
    // Deactivates the node directly instead of calling `Close`, so `OnClose` does not run and the
    // tiles, the cache and the page number are still there for `ActivateView`.
    GetNode().SetActive(false);
    _featuredModObject->SetActive(false);
}

void LatestReleaseView::ActivateView() {
    // Returning from a mod keeps the list as it was; only an empty cache starts again from the
    // first page.
    if (_cachedModes.empty()) {
        StartFill(LowestPageNumber);
    }
    GetNode().SetActive(true);
    _featuredModObject->SetActive(true);
}

}  // namespace plonx
