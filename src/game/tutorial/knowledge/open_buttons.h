#pragma once

#include <memory>
#include <string>

#include "game/common/prelude.h"
#include "game/input_ui/popups/window_static_data.h"
#include "game/tutorial/knowledge/tutorial_content.h"

namespace engine {
class UiButton;
}

namespace plonx {

class Button;
class RedDotPlacement;
class SizeButtonViewModel;
class WindowTutorialService;
class WindowsFacade;

/// A button that opens one of the tutorial's windows.
class BaseOpenButton : public Component {
public:
    WindowId windowId = WindowId::TutorialWindow;
    Ref<UiButton> _button;

    void Construct(Container& container) override;
    /// What a press does.
    virtual void Open() = 0;

protected:
    virtual void OnAwake();
    WindowTutorialService* _windowTutorialService = nullptr;

private:
    void Awake() final { OnAwake(); }
};

/// Opens a chapter of the knowledge base, or one of its pages.
class BaseOpenTutorialButton : public BaseOpenButton {
public:
    TutorialType tutorialType = TutorialType::Empty;
    /// Optional.
    Ref<RedDotPlacement> _redDotPlacement;
    /// The page's name, "_" between words; empty for the chapter.
    std::string _tutorialPath;

    void SetPath(const std::string& path) { _tutorialPath = path; }
    void Open() override;

protected:
    void OnAwake() override;
};

/// Opens a window on its home view, and counts the opening of the hub.
class DefaultOpenButton final : public BaseOpenButton {
public:
    void Open() override;
};

/// Opens the overview of the object menu.
class OpenButton final : public BaseOpenButton {
public:
    static constexpr const char* OverviewPage = "object_menu_overview";

    void Open() override;
};

/// The library's knowledge-base button, which moves aside as the library widens and back as it narrows.
class LibraryTutorialButton final : public BaseOpenTutorialButton {
public:
    /// How far the library's edge moves, in canvas units of the button's parent.
    float Shift = 150;
    /// The library's size button, whose model it follows.
    Ref<Button> sizeButton;

protected:
    void OnAwake() override;

private:
    /// A task, not a routine: it goes on while the library is put away.
    Task<> Follow();

    std::shared_ptr<SizeButtonViewModel> _sizeButtonModel;
    bool _sizeState = true;
    float _positionX = 0;
};

/// Opens the picker of scenarios.
class OpenScrollButton final : public Component {
public:
    Ref<UiButton> _button;

    void Construct(Container& container) override;

private:
    void Start() override;

    WindowsFacade* _windowsFacade = nullptr;
};

}  // namespace plonx
