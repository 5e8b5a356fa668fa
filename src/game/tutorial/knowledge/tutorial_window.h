#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/input_ui/popups/base_window.h"
#include "game/tutorial/knowledge/tutorial_content.h"

namespace engine {
class ScrollView;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class ContentCreator;
class TutorialFolderButton;
class TutorialWindow;

class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual void SendContent(const std::string& content) = 0;
    virtual void SwitchState(TutorialFolderButton& folder, bool state) = 0;
    virtual void SwitchLanguage(LanguageTutorial language) = 0;
};

/// A topic of the knowledge base, which opens to list its pages.
class TutorialFolderButton final : public Component {
public:
    Ref<UiButton> _button;
    Ref<UiImage> _arrow;
    Ref<UiText> _name;
    float _durationAnimation = 0.3f;
    float _openPosition = -90;
    float _closePosition = 90;

    void Init(TutorialWindow& window, TutorialType type, const std::string& caption);
    TutorialType Type() const { return _tutorialType; }
    bool IsOpen() const { return _state; }
    const std::string& Caption() const { return _caption; }

    void Click();
    /// Shows the folder open or closed, and takes that as its state, without opening or closing its pages.
    void SetState(bool state);

private:
    void Awake() override;

    Ref<TutorialWindow> _tutorialWindow;
    TutorialType _tutorialType = TutorialType::Empty;
    std::string _caption;
    bool _state = false;
};

/// One page of a folder, in every language.
class ItemButton final : public Component {
public:
    float _openPosition = 180;
    Ref<UiText> _name;
    Ref<UiButton> _button;
    Ref<UiImage> _arrow;
    std::map<LanguageTutorial, std::string> Content;
    std::map<LanguageTutorial, std::string> Name;

    void Init(TutorialWindow& window, const std::string& displayName);
    /// The display name that opens it.
    const std::string& GetPath() const { return _path; }
    bool IsOpen() const { return state; }
    bool IsContentEmpty() const { return contentEmpty; }

    void Click();
    void SetState(bool open);
    void ShowItem(bool show);
    void HideItem();
    /// Marks a page that this language lacks.
    void RefreshLook();

private:
    void Start() override;
    void OnSwitchLanguage();

    Ref<TutorialWindow> _tutorialWindow;
    std::string _path;
    bool state = false;
    bool contentEmpty = false;
};

/// A page's text alone, as a widget.
class TutorialContentViewer final : public Component {
public:
    Ref<UiText> text;
};

/// Switches the knowledge base to one language.
class LanguageSwitchButton final : public Component {
public:
    Ref<UiButton> _button;
    Ref<UiText> _name;
    LanguageTutorial _language = LanguageTutorial::English;
    Ref<TutorialWindow> _tutorialWindow;

private:
    void Start() override;
    void Refresh();
};

/// The knowledge base: its topics and pages on the left, the chosen page on the right, and the languages.
class TutorialWindow final : public BaseWindow, public ITutorialService {
public:
    static constexpr float ScrollNormalize = 1;

    TutorialContentsPtr TutorialContents;
    LanguageTutorial CurrentLanguage = LanguageTutorial::English;
    Event<> OnSwitchLanguage;

    TemplatePtr folderFolderButton;
    TemplatePtr _itemButton;
    /// Where the buttons go.
    Ref<Node> _listContent;
    Ref<ContentCreator> content;
    Ref<UiText> Title;
    /// Shown while there is a title.
    Ref<Node> Arrow;
    Ref<ScrollView> ScrollRect;
    Ref<UiButton> _homeButton;

    /// Each folder with its pages, in order.
    std::vector<std::pair<Ref<TutorialFolderButton>, std::vector<Ref<ItemButton>>>> Content;

    void SendContent(const std::string& page) override;
    void SwitchState(TutorialFolderButton& folder, bool state) override;
    void SwitchLanguage(LanguageTutorial language) override;

    void OpenPanel() override;
    void SetTitle(const std::string& title);
    void HideAllArrow();
    void HideItems();
    void MainTutorialFolder();
    void NormalizeScrollRect();
    void OpenChapterTutorial(TutorialType tutorialType);
    void OpenChapterTutorial(TutorialType tutorialType, const std::string& path);

protected:
    void OnAwake() override;
    void OnCloseButtonClicked() override;

private:
    void BuildList();
    Routine ResetScroll();

    std::map<LanguageTutorial, std::vector<TutorialAssetObject>> _sorted;
};

}  // namespace plonx
