/*
 * Lists the installed mods as pooled tiles, each with a remove and an update action.
 * `FillupElements` hides the whole pool, then walks the register and takes an inactive tile, or a
 * new one, for each entry that has mod data. Both kinds of update run through `RunLogged` into
 * `UpdateMod`, which asks for the server's record again before it loads anything. Removing a mod
 * or loading an update ends in another refill, so tiles are rebuilt from the register rather than
 * edited in place.
 */
#include "game/online/store/downloaded_page.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/menu/windows/windows_facade.h"

namespace plonx {

namespace {

// Counts below this, so up to 10, are printed exactly.
constexpr int PlainCountLimit = 11;
/// The division that starts from this or less is the last.
constexpr int LastDivisionFrom = 109;

}  // namespace

std::string DownloadedModButton::FormatDowloadsCount(int downloads) {
    if (downloads < PlainCountLimit) {
        return fmt::format("{}+", downloads);
    }
    int value = downloads;
    int steps = 0;
    bool last = false;
    while (!last) {
        // Judged before the division, so the one that starts at 109 or less still runs. 12345 goes
        // 1234, 123, 12, 1 in four steps, and 57 becomes 5 in one.
        last = value <= LastDivisionFrom;
        value /= 10;
        ++steps;
    }
    static constexpr std::string_view Suffixes[] = {"", "K", "M", "B"};
    // Each three divisions make one suffix step and the rest come back as zeros: 12345, with value
    // 1 and four steps, gives "10K+"; 57 gives "50+".
    const int thousands = steps / 3;
    const std::string_view suffix = thousands < std::ssize(Suffixes) ? Suffixes[thousands] : "";
    return fmt::format("{}{}{}+", value, std::string(steps % 3, '0'), suffix);
}

void DownloadedModButton::Awake() {
    // Kept before any screenshot replaces it, so that `Init` can put it back on a reused tile.
    _templateIcon = _icon->Sprite;
    // The action is looked up at each press, so `SetCallback` can swap it without subscribing
    // again.
    _mainButton->OnClick.Subscribe(this, [this] {
        if (_mainAction) {
            _mainAction();
        }
    });
    _secondaryButton->OnClick.Subscribe(this, [this] {
        if (_secondaryAction) {
            _secondaryAction();
        }
    });
}

void DownloadedModButton::Update() {
    // Catches a change made to the public `Loads` from outside. `Init` sets both numbers, so its
    // own text is not formatted twice.
    if (Loads != _shownLoads) {
        _shownLoads = Loads;
        _donloadCount->SetText(FormatDowloadsCount(Loads));
    }
}

// Call this before `SetButtonInteractableRoutine`: it stops everything in `_loads`, and stopping
// the button tasks would leave both buttons dead.
void DownloadedModButton::Init(Task<SpritePtr> screenshot, const std::string& title, const std::string& description,
                               int downloads) {
    // What the tile was loading for the mod it showed before has nothing more to say here.
    for (const TaskHandle& load : std::exchange(_loads, {})) {
        load.Stop();
    }
    _title->SetText(title);
    _description->SetText(description);
    Loads = downloads;
    _shownLoads = downloads;
    _donloadCount->SetText(FormatDowloadsCount(downloads));
    // Without this the tile would show the previous mod's picture until the new one arrives, or
    // for good if it never does.
    _icon->Sprite = _templateIcon;
    _loads.push_back(ShowScreenshot(std::move(screenshot)));
}

Task<> DownloadedModButton::ShowScreenshot(Task<SpritePtr> screenshot) {
    try {
        if (SpritePtr sprite = co_await screenshot) {
            _icon->Sprite = std::move(sprite);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void DownloadedModButton::SetCallback(std::function<void()> mainAction, std::function<void()> secondaryAction) {
    _mainAction = std::move(mainAction);
    _secondaryAction = std::move(secondaryAction);
}

void DownloadedModButton::SetButtonInteractableRoutine(Task<bool> mainTask, Task<bool> versionTask) {
    _mainButton->Interactable = false;
    _secondaryButton->Interactable = false;
    // Kept in `_loads` so that the next `Init` stops them; a late answer about the earlier mod
    // could otherwise enable a button for the new one.
    _loads.push_back(SetInteractable(_mainButton, std::move(mainTask)));
    _loads.push_back(SetInteractable(_secondaryButton, std::move(versionTask)));
}

Task<> DownloadedModButton::SetInteractable(Ref<UiButton> button, Task<bool> task) {
    try {
        const bool interactable = co_await task;
        button->Interactable = interactable;
    } catch (const std::exception& error) {
        // The server cannot say: the button stays dead.
        Log::Exception(error);
    }
}

void DownloadedPage::Construct(Container& container) {
    container.Fill(_bundleManager);
}

void DownloadedPage::Awake() {
    _updateAllButton->OnClick.Subscribe(this, &DownloadedPage::RunUpdate);
    _closeButton->OnClick.Subscribe(this, &DownloadedPage::CloseWindow);
}

void DownloadedPage::CloseWindow() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    }
}

void DownloadedPage::OnClosed() {
    for (const Ref<DownloadedModButton>& tile : _pool) {
        // Being inactive is also what marks a tile as free for `TakeTile`.
        tile->GetNode().SetActive(false);
    }
}

void DownloadedPage::FillupElements() {
    // Frees every tile first, so a refill of an open page reuses them instead of adding a second
    // set.
    for (const Ref<DownloadedModButton>& tile : _pool) {
        tile->GetNode().SetActive(false);
    }
    const std::vector<BundleRegisterEntry> entries = _bundleManager->GetDownloaded();
    for (const BundleRegisterEntry& entry : entries) {
        if (!entry.ModData) {
            continue;
        }
        DownloadedModButton& tile = TakeTile();
        tile.Init(_bundleManager->GetBundleScreen(entry.ModData), entry.ModData->Name, entry.ModData->Description,
                  entry.ModData->Downloads);
        // Removing needs no answer from the server, so the main button comes alive through a
        // completed task while the update button waits for `CheckVersion`.
        tile.SetButtonInteractableRoutine(CompletedTask(true), CheckVersion(entry));
        // Id and entry are captured by value, because `entries` is gone by the time a button is
        // pressed. No refill is asked for here, as `UpdateMod` does its own after a load.
        tile.SetCallback([this, id = entry.Id] { RemoveMod(id); }, [this, entry] { RunLogged(entry, false); });
        Node& node = tile.GetNode();
        node.SetParent(&_contentHolder->GetNode());
        node.SetLocalScale({1, 1, 1});
        // Has to happen before the next turn of the loop: `TakeTile` would hand a tile that is
        // still inactive to the next entry as well.
        node.SetActive(true);
    }
    if (_emptyNotice) {
        _emptyNotice->SetActive(entries.empty());
    }
}

// Gives the first inactive tile, or adds a new one to the pool. The caller must activate it to
// claim it.
DownloadedModButton& DownloadedPage::TakeTile() {
    for (const Ref<DownloadedModButton>& tile : _pool) {
        if (!tile->GetNode().IsActiveSelf()) {
            return *tile;
        }
    }
    auto& tile = Instantiate(_modViewButton, _contentHolder->GetNode()).RequireComponent<DownloadedModButton>();
    _pool.emplace_back(tile);
    return tile;
}

Task<bool> DownloadedPage::CheckVersion(BundleRegisterEntry entry) {
    try {
        const ModDataPtr record = co_await _bundleManager->GetModeData(entry.Id);
        // Tests for a difference, not for a higher version. A missing record offers no update.
        co_return record && record->Version != entry.Version;
    } catch (const std::exception& error) {
        // The server cannot say, so no update is offered. The tile that asked may show another mod by now, and
        // nobody would read this failure.
        Log::Exception(error);
        co_return false;
    }
}

Task<> DownloadedPage::UpdateMod(BundleRegisterEntry entry) {
    // Asked again rather than trusting the answer behind the button, which may be out of date;
    // "update all" has no earlier answer at all. Failures pass to the caller.
    const ModDataPtr record = co_await _bundleManager->GetModeData(entry.Id);
    if (!record || record->Version == entry.Version) {
        co_return;
    }
    co_await _bundleManager->LoadBundle(entry.Id);
    FillupElements();
}

// The entry is taken by value because the loop or callback that passed it may be gone when the
// await resumes.
Task<> DownloadedPage::RunLogged(BundleRegisterEntry entry, bool refill) {
    try {
        co_await UpdateMod(std::move(entry));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Reached after a failure too, so the list is rebuilt whether or not anything was loaded.
    if (refill) {
        FillupElements();
    }
}

void DownloadedPage::RunUpdate() {
    for (const BundleRegisterEntry& entry : _bundleManager->GetDownloaded()) {
        // Not awaited: each entry has its own task and its own error handling, so one failed
        // update does not keep the others from being tried.
        RunLogged(entry, true);
    }
}

void DownloadedPage::RemoveMod(std::string modId) {
    _bundleManager->RemoveBundle(modId);
    FillupElements();
}

void NotInternetConnection::Start() {
    _closeButton->OnClick.Subscribe(this, &NotInternetConnection::CloseWindow);
}

void NotInternetConnection::CloseWindow() {
    if (WindowsFacade* facade = Facade()) {
        facade->Close();
    }
}

}  // namespace plonx
