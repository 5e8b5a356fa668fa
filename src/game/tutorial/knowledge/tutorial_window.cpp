/*
 * Builds the knowledge base's list of folders and pages, and carries taps on it to the page view.
 * On awaking, the window sorts each language's pages by type, makes the buttons from the current
 * language's list and gives each page button its texts. A folder's tap goes through SwitchState,
 * which folds the other folders; a page's tap first closes every page and then sends its own text.
 * The buttons read CurrentLanguage from the window, and OnSwitchLanguage makes them read it again.
 * TutorialContents must be set before the window awakes, since OnAwake dereferences it.
 */
#include "game/tutorial/knowledge/tutorial_window.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/tutorial/knowledge/content_creator.h"

namespace plonx {
namespace {

/// As wide as the column of topics makes it.
constexpr Vec2 ItemSize{600, 75};
constexpr float ItemSeconds = 0.2f;
constexpr float ArrowSeconds = 0.3f;
constexpr Color MissingPage{1, 0, 0, 0.5f};

// A button without an arrow picture is valid and simply has nothing to turn.
void Turn(const Ref<UiImage>& arrow, float degrees, float seconds) {
    if (arrow) {
        TweenLocalRotation(arrow->GetNode(), degrees, seconds);
    }
}

}  // namespace

void TutorialFolderButton::Init(TutorialWindow& window, TutorialType type, const std::string& caption) {
    _tutorialWindow = &window;
    _tutorialType = type;
    _caption = caption;
    if (_name) {
        _name->SetText(caption);
    }
}

void TutorialFolderButton::Awake() {
    if (_button) {
        _button->OnClick.Subscribe(this, &TutorialFolderButton::Click);
    }
}

void TutorialFolderButton::Click() {
    _state = !_state;
    Turn(_arrow, _state ? _openPosition : _closePosition, _durationAnimation);
    _tutorialWindow->SwitchState(*this, _state);
    // SwitchState clears the title, so the caption has to be set after it; in the other order an
    // opened folder would have no title.
    _tutorialWindow->SetTitle(_state ? _caption : std::string());
}

void TutorialFolderButton::SetState(bool state) {
    // The flag follows the arrow, so that a folder closed from elsewhere opens on its next tap.
    _state = state;
    Turn(_arrow, state ? _openPosition : _closePosition, _durationAnimation);
}

void ItemButton::Init(TutorialWindow& window, const std::string& displayName) {
    _tutorialWindow = &window;
    _path = displayName;
    if (_name) {
        _name->SetText(displayName);
    }
}

void ItemButton::Start() {
    if (_button) {
        _button->OnClick.Subscribe(this, &ItemButton::Click);
    }
    // Init must have run before Start, because the window is used here without a test.
    _tutorialWindow->OnSwitchLanguage.Subscribe(this, &ItemButton::OnSwitchLanguage);
}

void ItemButton::Click() {
    // A page with no text in the current language ignores the tap, so the page on show stays.
    if (contentEmpty) {
        return;
    }
    // This closes every page, this one included, and blanks the view, so it has to come before
    // SetState(true).
    _tutorialWindow->HideAllArrow();
    SetState(true);
}

void ItemButton::SetState(bool open) {
    state = open;
    if (open) {
        Turn(_arrow, _openPosition, ArrowSeconds);
        _tutorialWindow->SendContent(Content[_tutorialWindow->CurrentLanguage]);
    } else {
        Turn(_arrow, 0, ArrowSeconds);
        _tutorialWindow->SendContent({});
    }
}

void ItemButton::ShowItem(bool show) {
    TweenSizeDelta(UiRect::Of(GetNode()), ItemSize, ItemSeconds);
    GetNode().SetActive(show);
    RefreshLook();
}

void ItemButton::HideItem() {
    TweenSizeDelta(UiRect::Of(GetNode()), {0, 0}, ItemSeconds);
    GetNode().SetActive(false);
}

void ItemButton::RefreshLook() {
    // Indexing the map adds an empty string for a language that has no entry, so a missing page
    // and an empty one look the same. ShowItem calls this too, which brings the flag up to date
    // each time the button is shown.
    contentEmpty = Content[_tutorialWindow->CurrentLanguage].empty();
    if (_name) {
        _name->Color = contentEmpty ? MissingPage : Color{1, 1, 1, 1};
    }
}

void ItemButton::OnSwitchLanguage() {
    RefreshLook();
    if (state) {
        const LanguageTutorial language = _tutorialWindow->CurrentLanguage;
        _tutorialWindow->SendContent(Content[language]);
        if (_name) {
            _name->SetText(UpperCase(Name[language]));
        }
    }
}

void LanguageSwitchButton::Start() {
    if (_button) {
        _button->OnClick.Subscribe(this, [this] { _tutorialWindow->SwitchLanguage(_language); });
    }
    _tutorialWindow->OnSwitchLanguage.Subscribe(this, &LanguageSwitchButton::Refresh);
    Refresh();
}

void LanguageSwitchButton::Refresh() {
    if (!_name) {
        return;
    }
    const bool current = _tutorialWindow->CurrentLanguage == _language;
    _name->Color = _name->Color.WithAlpha(current ? 0.8f : 0.5f);
    _name->ReadsTags = true;
    // Refresh runs again at each switch, so it starts from the caption as seen, without tags;
    // wrapping the raw text would add one more pair of underline tags each time.
    const std::string caption = _name->VisibleText();
    _name->SetText(current ? fmt::format("<u>{}</u>", caption) : caption);
}

void TutorialWindow::OnAwake() {
    BaseWindow::OnAwake();
    for (const auto& [language, container] : TutorialContents->tutorialAssetContainers) {
        auto& pages = _sorted[language] = container.Content;
        // The sort has to be stable: pages of one type keep their order within each language, and
        // BuildList pairs languages by index. For example, Tools A, Library B, Tools C becomes
        // Library B, Tools A, Tools C.
        std::ranges::stable_sort(pages, {}, &TutorialAssetObject::Type);
    }
    BuildList();
    HideAllArrow();
    HideItems();
    OnSwitchLanguage.Fire();
    if (_homeButton) {
        _homeButton->OnClick.Subscribe(this, &TutorialWindow::MainTutorialFolder);
    }
    ResetScroll();
}

void TutorialWindow::BuildList() {
    TutorialType previous = TutorialType::Empty;
    std::vector<ItemButton*> items;
    for (const TutorialAssetObject& page : _sorted[CurrentLanguage]) {
        // A new folder starts wherever the type changes, which works only because the list is
        // sorted. The test for an empty Content covers a first page whose type equals the starting
        // value of previous; without it, Content.back() below would be called on an empty vector.
        if (Content.empty() || page.Type != previous) {
            auto& folder = Instantiate(folderFolderButton, *_listContent).RequireComponent<TutorialFolderButton>();
            // The folder's own type is its index, counted before it is added: the first folder
            // gets 0, the second 1. The caption comes from the page's type instead.
            const auto position = static_cast<TutorialType>(Content.size());
            folder.Init(*this, position, TutorialNameTypeExtenstion::GetName(page.Type));
            Content.emplace_back(Ref(&folder), std::vector<Ref<ItemButton>>{});
        }
        previous = page.Type;
        auto& item = Instantiate(_itemButton, *_listContent).RequireComponent<ItemButton>();
        item.Init(*this, TutorialDisplayName(page.Name));
        Content.back().second.emplace_back(&item);
        items.push_back(&item);
    }
    // Pages are paired across languages by their place in the sorted lists.
    for (size_t i = 0; i < items.size(); ++i) {
        for (const auto& [language, pages] : _sorted) {
            // A language with fewer pages leaves the last buttons without a text, and RefreshLook
            // then marks them as missing.
            if (i < pages.size()) {
                items[i]->Content[language] = pages[i].RowContent;
                items[i]->Name[language] = pages[i].Name;
            }
        }
    }
}

void TutorialWindow::SendContent(const std::string& page) {
    content->SetRawContent(page);
    ResetScroll();
}

void TutorialWindow::SwitchState(TutorialFolderButton& folder, bool state) {
    for (auto& [other, items] : Content) {
        if (other.Get() == &folder) {
            continue;
        }
        // SetState only turns the arrow and stores the flag. Click would call back into
        // SwitchState, which would close folders in turn without end.
        other->SetState(false);
        for (const Ref<ItemButton>& item : items) {
            item->HideItem();
        }
    }
    SetTitle({});
    for (auto& [owner, items] : Content) {
        if (owner.Get() == &folder) {
            for (const Ref<ItemButton>& item : items) {
                item->ShowItem(state);
            }
        }
    }
}

void TutorialWindow::SwitchLanguage(LanguageTutorial language) {
    // The language is stored before the event fires, because the subscribers read CurrentLanguage.
    CurrentLanguage = language;
    OnSwitchLanguage.Fire();
}

void TutorialWindow::OpenPanel() {
    mainPanel->SetActive(true);
}

void TutorialWindow::SetTitle(const std::string& title) {
    Title->SetText(title);
    if (Arrow) {
        Arrow->SetActive(!title.empty());
    }
}

// Closing a page also sends an empty text, so the view is blank after this whenever the list has a
// page.
void TutorialWindow::HideAllArrow() {
    for (auto& [folder, items] : Content) {
        for (const Ref<ItemButton>& item : items) {
            item->SetState(false);
        }
    }
}

void TutorialWindow::HideItems() {
    for (auto& [folder, items] : Content) {
        folder->SetState(false);
        for (const Ref<ItemButton>& item : items) {
            item->HideItem();
        }
    }
}

void TutorialWindow::MainTutorialFolder() {
    HideItems();
    HideAllArrow();
    SetTitle({});
    SendContent({});
}

void TutorialWindow::NormalizeScrollRect() {
    ScrollRect->SetNormalizedPosition(Axis::Vertical, ScrollNormalize);
}

void TutorialWindow::OpenChapterTutorial(TutorialType tutorialType) {
    if (tutorialType == TutorialType::Empty) {
        MainTutorialFolder();
        return;
    }
    for (auto& [folder, items] : Content) {
        if (folder->Type() == tutorialType) {
            folder->Click();
            return;
        }
    }
}

// The path is compared exactly with the display name made in BuildList, so a page named
// "how_to_play" is found as "HOW TO PLAY". The type matters only when it is Empty; the search
// itself goes through the folders in order. If no page matches, none is clicked.
void TutorialWindow::OpenChapterTutorial(TutorialType tutorialType, const std::string& path) {
    if (tutorialType == TutorialType::Empty) {
        MainTutorialFolder();
        return;
    }
    for (auto& [folder, items] : Content) {
        folder->Click();
        const auto found = std::ranges::find(items, path, [](const Ref<ItemButton>& item) { return item->GetPath(); });
        if (found != items.end()) {
            (*found)->Click();
            return;
        }
    }
}

void TutorialWindow::OnCloseButtonClicked() {
    // The folders are folded and the page cleared before the base class handles the press, so a
    // window that is opened again starts from the bare list.
    MainTutorialFolder();
    BaseWindow::OnCloseButtonClicked();
}

Routine TutorialWindow::ResetScroll() {
    // Waits a frame, so that the scroll position is set after the frame in which the page's
    // content changed.
    co_await NextFrame();
    ScrollRect->GetNode().SetActive(true);
    NormalizeScrollRect();
}

}  // namespace plonx
