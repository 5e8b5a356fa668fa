/*
 * Runs the page that lists the player's mods, offers saved files for upload, and hides published
 * mods or returns them to the store. Opening it clears the page and fetches the list; a listed mod
 * or the add button leads to the saved files, and a chosen file opens the form together with the
 * selected mod, if there is one. Mod tiles and file tiles come from two pools under one root,
 * where an inactive node marks a free tile. Two counters discard late answers: _refresh for the
 * list and _shown for a tile's screenshot.
 */
#include "game/online/publishing/window/publishing_page.h"

#include <fmt/format.h>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/consts.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/publishing/publishing_service.h"
#include "game/online/publishing/window/add_mode_screen.h"
#include "game/online/requests/network_utils.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/panels/confirmation_popup.h"
#include "game/saves/registers/mod_save_register.h"

namespace plonx {
namespace {

// Gives a name only to the states whose popups print one; the others yield an empty view.
std::string_view StateName(EntityStatus status) {
    switch (status) {
        case EntityStatus::Rejected:
            return "Rejected";
        case EntityStatus::Blocked:
            return "Blocked";
        case EntityStatus::Active:
            return "Active";
        default:
            return {};
    }
}

// A tile stays free until its node is activated, so a caller must activate the one it got before
// asking again, or it receives the same tile twice. Null tells the caller to instantiate a new
// tile and add it to the pool.
template <class T>
T* FirstInactive(const std::vector<Ref<T>>& pool) {
    for (const Ref<T>& tile : pool) {
        if (tile && !tile->GetNode().IsActiveSelf()) {
            return tile.Get();
        }
    }
    return nullptr;
}

void SetColor(const Ref<UiButton>& button, Color color) {
    if (auto* graphic = button->GetNode().GetComponent<Graphic>()) {
        graphic->Color = color;
    }
}

}  // namespace

void PublishingModButton::Start() {
    // The members are read at the moment of the click, not here, so these subscriptions stay right
    // when the tile is reused for another mod.
    _updateButton->OnClick.Subscribe(this, [this] { Callback.Fire(_status, _id); });
    _statusButton->OnClick.Subscribe(this, [this] { StatusCallback.Fire(_status, _id, _blockReason); });
}

void PublishingModButton::SetModeView(const IModData& mod) {
    // Marks the tile as showing something new, so a screenshot still on its way for the previous
    // mod is dropped by DelayedSetImage. This must therefore run before the new screenshot is
    // requested.
    ++_shown;
    SetStatus(mod.Status);
    _id = mod.Id;
    _nameText->SetText(mod.Name);
    _descriptionText->SetText(mod.Description);
    _statisticText->SetText(fmt::format("{}", mod.Downloads));
    _blockReason = mod.NonPublishReason;
    // Clears the previous mod's picture, which a reused tile would otherwise show until the new
    // one arrives, or for good if the request fails.
    _modImage->Sprite = nullptr;
}

void PublishingModButton::SetStatus(EntityStatus status) {
    // The style is looked up before anything changes, so a state without a style throws and leaves
    // the tile as it was.
    const PublishButtonStyles& style = PublishButtonStyles::Of(_styles, status);
    _statusButton->Interactable = status != EntityStatus::PendingApproval;
    // Moderation is the hidden state. Its button can be pressed, but
    // PublishingPage::OnButtonClicked ignores it; for Created, Blocked and PendingApproval the
    // button is disabled outright.
    _updateButton->Interactable =
        status == EntityStatus::Moderation || status == EntityStatus::Rejected || status == EntityStatus::Active;
    SetColor(_statusButton, style.Color);
    _statusText->SetText(style.Text);
    SetColor(_updateButton, style.UpdateColor);
    _backImage->Color = style.BackColor;
    _status = status;
}

Task<> PublishingModButton::DelayedSetImage(Task<SpritePtr> screenshot) {
    // Remembers which showing the picture belongs to. If _shown is 3 here and the tile is refilled
    // during the wait, it becomes 4, the comparison below fails and the late picture is discarded.
    const int shown = _shown;
    SpritePtr sprite;
    try {
        sprite = co_await screenshot;
    } catch (const RequestError& error) {
        Log::Warning("The screenshot of one of the player's mods could not be fetched: {}", error.ClientError());
        co_return;
    }
    if (shown == _shown) {
        _modImage->Sprite = sprite;
    }
}

void PublishingPage::Construct(Container& container) {
    container.Fill(_publishingService, _modSaveRegister, _bundleLoader, _authorisationService);
}

void PublishingPage::Start() {
    _selectFileButton->OnClick.Subscribe(this, &PublishingPage::OpenFileSelection);
    _myModeButton->OnClick.Subscribe(this, &PublishingPage::OnOpened);
    _selectModeButton->OnClick.Subscribe(this, &PublishingPage::OnOpened);
    // A successful upload leads back to a freshly fetched list, so the change shows without
    // reopening the page.
    _screen->OnSuccess.Subscribe(this, &PublishingPage::OnOpened);
    _addModeButton->OnClick.Subscribe(this, &PublishingPage::OnAddModeClicked);
    _closeButton->OnClick.Subscribe(this, [this] {
        if (WindowsFacade* facade = Facade()) {
            facade->Close();
        }
    });
}

// Returns every tile of both pools to the free state and hides the form. The page's subscriptions
// go too, because a tile is subscribed again each time it is filled; left in place, they would add
// up and one click would be handled several times.
void PublishingPage::ClearButtons() {
    _screen->GetNode().SetActive(false);
    for (const Ref<PublishingModButton>& tile : _poolModButtons) {
        tile->GetNode().SetActive(false);
        tile->Callback.Unsubscribe(this);
        tile->StatusCallback.Unsubscribe(this);
    }
    for (const Ref<PublishingModFileButton>& tile : _poolModFileButtons) {
        tile->GetNode().SetActive(false);
        tile->Callback.Unsubscribe(this);
    }
}

void PublishingPage::OnOpened() {
    ClearButtons();
    _listing = GetMyMods();
}

Task<> PublishingPage::GetMyMods() {
    // Each listing takes its own number. OpenFileSelection and any later listing raise the
    // counter, so if this one holds 4 and the counter has reached 5 when the answer comes, the
    // answer is stale and is dropped.
    const int refresh = ++_refresh;
    // Without window data the first argument falls back to page 0.
    const int page = _windowData ? _windowData->PageId : 0;
    std::vector<IModDataPtr> mods;
    try {
        mods = co_await _publishingService->GetMyMods(page);
    } catch (const RequestError& error) {
        // OnOpened has already cleared the tiles, so after a failure the page stays without them
        // until it is refreshed.
        Log::Warning("The player's mods could not be listed: {}", error.ClientError());
        co_return;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    // The player has moved on to the files or the form meanwhile.
    if (refresh != _refresh) {
        co_return;
    }
    // Kept so that OnButtonClicked can find the whole mod again from the id that a tile reports.
    _cashedModes = mods;
    _emptyList->SetActive(mods.empty());
    for (std::size_t i = 0; i < mods.size(); ++i) {
        PublishingModButton* tile = FirstInactive(_poolModButtons);
        if (!tile) {
            tile = &Instantiate(_buttonPrefab, *_buttonRoot).RequireComponent<PublishingModButton>();
            _poolModButtons.emplace_back(*tile);
        }
        Node& node = tile->GetNode();
        node.SetParent(_buttonRoot.Get(), Keep::LocalPose);
        // Free tiles come in pool order and share their parent with the file tiles, so the index
        // is set explicitly to keep the order of the service's answer.
        node.SetSiblingIndex(static_cast<int>(i));
        node.SetLocalScale({1, 1, 1});
        tile->SetModeView(*mods[i]);
        tile->Callback.Subscribe(this, &PublishingPage::OnButtonClicked);
        tile->StatusCallback.Subscribe(this, &PublishingPage::OnButtonStatusClicked);
        node.SetActive(true);
        // Started after SetModeView, whose counter it captures. The list does not wait for
        // pictures; each tile fills in its own when it arrives.
        tile->DelayedSetImage(
            _bundleLoader->GetScreenSprite(mods[i]->ScreenPath, _authorisationService->TokenInternal()));
    }
}

void PublishingPage::OnAddModeClicked() {
    ClearButtons();
    _emptyList->SetActive(false);
    _screen->GetNode().SetAsLastSibling();
    // Forgets a mod chosen earlier, so that the file picked next is not opened as an update of it.
    _selectedMode = nullptr;
    OpenFileSelection();
}

void PublishingPage::OnButtonClicked(EntityStatus status, const std::string& elementId) {
    // A hidden mod's update button is live, and does nothing.
    if (status != EntityStatus::Active && status != EntityStatus::Rejected) {
        return;
    }
    const auto mod = std::ranges::find(_cashedModes, elementId, [](const IModDataPtr& cached) { return cached->Id; });
    // An id that is not in the cached list leaves the selection null, the same state that
    // OnAddModeClicked sets.
    _selectedMode = mod == _cashedModes.end() ? nullptr : *mod;
    OpenFileSelection();
}

void PublishingPage::OpenFileSelection() {
    // Invalidates a listing still in flight; otherwise its mod tiles would appear among the files
    // once the answer came.
    ++_refresh;
    ClearButtons();
    const auto& metas = _modSaveRegister->MetaDataList();
    if (metas.empty()) {
        using Usual = Consts::ConfirmationPopupButton;
        // The popup's buttons can be pressed after the page is gone, so they hold a Ref and test
        // it instead of capturing this.
        const Ref<PublishingPage> self(*this);
        // ClearButtons has just emptied the page, so leaving the popup lists the mods again rather
        // than showing nothing.
        const auto refresh = [self] {
            if (self) {
                self->OnOpened();
            }
        };
        ConfirmationPopup::Open(_infoPopup, GetNode())
            .Initialize(
                "Want to publish your mod?",
                "First you need to CREATE IT and SAVE IT on your device\nThen you can UPLOAD IT to the Mod-Store",
                ConfirmationPopupButtonData("LEARN MORE", refresh, Usual::OkColor),
                ConfirmationPopupButtonData("UNDERSTAND", refresh, Usual::OkColor));
        return;
    }
    for (const std::shared_ptr<ModMeta>& meta : metas) {
        PublishingModFileButton* tile = FirstInactive(_poolModFileButtons);
        if (!tile) {
            tile = &Instantiate(_publishingModFilePrefab, *_buttonRoot).RequireComponent<PublishingModFileButton>();
            _poolModFileButtons.emplace_back(*tile);
        }
        Node& node = tile->GetNode();
        node.SetParent(_buttonRoot.Get(), Keep::LocalPose);
        // Each file tile goes to the end in turn, which reproduces the order of the register's
        // list whatever order the pool gave.
        node.SetAsLastSibling();
        node.SetLocalScale({1, 1, 1});
        // The flag is true when no existing mod is selected, that is, when the file would start a
        // new upload.
        tile->Fillup(meta, !_selectedMode);
        tile->Callback.Subscribe(this, &PublishingPage::OnFileButtonClicked);
        node.SetActive(true);
    }
}

void PublishingPage::OnFileButtonClicked(std::shared_ptr<ModMeta> meta) {
    // Has to come before Open, because it also deactivates the form's node. It unsubscribes the
    // tile that is reporting the click too.
    ClearButtons();
    _screen->GetNode().SetAsFirstSibling();
    _screen->Open(_selectedMode, std::move(meta));
}

// Rejected and Blocked only explain the reason; Moderation and Active ask before changing
// anything, and "No" carries no action. The handlers copy the id, since the reference they were
// given need not outlive the click, and the tile may show another mod by the time of an answer.
void PublishingPage::OnButtonStatusClicked(EntityStatus status, const std::string& id, const std::string& reason) {
    using Usual = Consts::ConfirmationPopupButton;
    const Ref<PublishingPage> self(*this);
    switch (status) {
        case EntityStatus::Rejected:
        case EntityStatus::Blocked: {
            const std::string_view name = StateName(status);
            ConfirmationPopup::Open(_infoPopup, GetNode())
                .Initialize(fmt::format("Your mod was {}", name),
                            fmt::format("Your mod was {} with reason \n{}", name, reason),
                            ConfirmationPopupButtonData("Ok", {}, Usual::OkColor));
            break;
        }
        case EntityStatus::Moderation:
            ConfirmationPopup::Open(_infoPopup, GetNode())
                .Initialize("Your mod status is hidden", "Return your mod to the store?",
                            ConfirmationPopupButtonData("No", {}, Usual::RevertColor),
                            ConfirmationPopupButtonData(
                                "Yes",
                                [self, id] {
                                    if (self) {
                                        self->ReturnToStore(id);
                                    }
                                },
                                Usual::ConfirmColor));
            break;
        case EntityStatus::Active:
            ConfirmationPopup::Open(_infoPopup, GetNode())
                .Initialize(fmt::format("Your mod status is {}", StateName(status)),
                            "Do you want to hide your mod from store",
                            ConfirmationPopupButtonData("No", {}, Usual::RevertColor),
                            ConfirmationPopupButtonData(
                                "Yes",
                                [self, id] {
                                    if (self) {
                                        self->SetHideStatus(id);
                                    }
                                },
                                Usual::ConfirmColor));
            break;
        // Listed by name instead of through a default, so that a compiler can warn when a new
        // state is added without a decision here.
        case EntityStatus::Created:
        case EntityStatus::PendingApproval:
            break;
    }
}

// Looks tiles up by id rather than holding on to one, because a refresh during a request may have
// moved the mod to another tile. With no match nothing happens. The cached mods are not touched;
// later clicks go by the status kept in the tile.
void PublishingPage::SetTiles(const std::string& id, EntityStatus status) {
    for (const Ref<PublishingModButton>& tile : _poolModButtons) {
        if (tile->ID() == id) {
            tile->SetStatus(status);
        }
    }
}

Task<> PublishingPage::SetHideStatus(std::string id) {
    // Shows the mod as hidden at once, before the service answers, and the handler below undoes
    // this on failure. The id is a copy because it is needed again after the wait.
    SetTiles(id, EntityStatus::Moderation);
    try {
        co_await _publishingService->RemoveFromStore(id);
    } catch (const std::exception& error) {
        // The server still shows the mod, so the tile says so again.
        Log::Warning("A mod could not be hidden from the store: {}", error.what());
        SetTiles(id, EntityStatus::Active);
    }
}

Task<> PublishingPage::ReturnToStore(std::string id) {
    try {
        // Unlike hiding, this waits for the answer: the tile turns active only when the service
        // returns true, and a refusal or an exception leaves it shown as hidden.
        if (co_await _publishingService->ReturnToStore(id)) {
            SetTiles(id, EntityStatus::Active);
        }
    } catch (const std::exception& error) {
        Log::Warning("A mod could not be returned to the store: {}", error.what());
    }
}

}  // namespace plonx
