/*
 * Fills the scroll content with pages in the order of their tabs, so that a tab's number tells
 * both which page to show and how far to slide. Waking builds the pages once, opening starts their
 * animations and lights the current item's tab, and a tab's signal moves the content through
 * OnItemSelected. The base class keeps the tabs and the current item.
 */
#include "game/tutorial/hub/tutorial_hub.h"

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/input_ui/popups/link_toggle.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/tutorial/gif/gif_popup.h"

namespace plonx {
namespace {
constexpr float SlideSeconds = 0.5f;
}

void TutorialHub::OnAwake() {
    BuildPages();
    EnumeratedScrollWindow::OnAwake();
}

void TutorialHub::BuildPages() {
    // Pages that exist are not built a second time, and without a container not even the
    // playlist's page is made.
    if (!_allGifsItems.empty() || !_bytesGifContainer) {
        return;
    }
    Node& pages = _scroll->Content->GetNode();
    for (const FramesContainer& animation : _bytesGifContainer->byteGifs()) {
        auto& page = Instantiate(_gifPopup, pages).RequireComponent<GifPopup>();
        page.SetText(animation.Title, animation.Description);
        page.nameGif = animation.GifPath;
        _allGifsItems.emplace_back(page);
        InitToggleElement();
    }
    const std::string playlist = SettingsFile::Get(PlaylistSetting);
    if (playlist.empty()) {
        return;
    }
    auto& toggle = Instantiate(_youtubeToggle, *_buttonsParent).RequireComponent<LinkToggle>();
    // Numbered before it joins the list: after four tabs this one gets 5, and its page goes to
    // index 4.
    toggle.SetNumber(static_cast<int>(_allToggleItems.size()) + 1);
    toggle.SetToggleGroup(_toggleGroup.Get());
    toggle.TutorialHubToggleAction.Subscribe(this, &TutorialHub::OnItemSelected);
    _allToggleItems.emplace_back(toggle);
    auto& video = Instantiate(_youtubePanel, pages).RequireComponent<ImitateGifPopup>();
    _allGifsItems.emplace_back(video);
    // The address is captured by value, because the handler outlives this call.
    video.GetButton().OnClick.Subscribe(this, [playlist] {
        AnalyticsManager::LogCustom("tutorial_hub_youtube");
        Platform::OpenUrl(playlist);
    });
}

void TutorialHub::OpenPanel() {
    GetNode().SetActive(true);
    if (mainPanel) {
        mainPanel->SetActive(true);
    }
    for (const Ref<GifPopup>& page : _allGifsItems) {
        if (page) {
            page->PlayGif();
        }
    }
    if (CurrentItem() < std::ssize(_allToggleItems)) {
        if (const Ref<LinkToggle>& toggle = _allToggleItems[static_cast<size_t>(CurrentItem())]) {
            toggle->SetStateToggle(true);
            toggle->SwitchStateToggle(true);
        }
    }
    EnumeratedScrollWindow::OpenPanel();
}

void TutorialHub::OnItemSelected(int number) {
    EnumeratedScrollWindow::OnItemSelected(number);
    // The tabs count from 1, the pages from 0.
    SetCurrentItem(number - 1);
    ArrowStage();
    const float scale =
        _allGifsItems.empty() || !_allGifsItems.front() ? 1 : _allGifsItems.front()->GetNode().LocalScale().x;
    // The content moves left to bring later pages into view: tab 3 at scale 1 and width 1475 gives
    // -(1 * 1475 * 2) = -2950.
    TweenAnchoredX(*_scroll->Content, -(scale * _widthGifPanel * static_cast<float>(number - 1)), SlideSeconds);
}

}  // namespace plonx
