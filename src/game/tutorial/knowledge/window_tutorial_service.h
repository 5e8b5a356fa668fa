#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/common/prelude.h"
#include "game/input_ui/popups/window_static_data.h"
#include "game/tutorial/knowledge/tutorial_content.h"

namespace plonx {

class BaseWindow;
class PopupRoadSign;
class SupremeWindowsController;

/// Makes the tutorial's windows in the current scene, over its interface, and hands back the one already there.
class UITutorialTutorialFactory {
public:
    UITutorialTutorialFactory(WindowStaticData& gameUiData, SupremeWindowsController& windowsController);

    /// Opens the knowledge base on the chapter of the type.
    void CreateTutorialWindow(TutorialType tutorialType);
    /// Opens the knowledge base on the page of that display name.
    void CreateTutorialWindow(TutorialType tutorialType, const std::string& path);
    void CreateTutorialRoadSignPopup(const std::string& path);
    /// The hint of a step of the tour, with its animation, texts and page.
    PopupRoadSign* CreateTutorialRoadSignPopup(const std::string& path, const std::string& tutorialPath,
                                               const std::string& title, const std::string& description);
    void CreateTutorialRoadSignMicroHint(const std::string& path);
    void CreateTutorialGifHub();

    /// The live window of the id, whatever its kind, or null.
    BaseWindow* Window(WindowId windowId) const;

private:
    /// The window of the id, opened again if it is there; otherwise a new one, not yet opened. Null where none can
    /// be made.
    template <class T>
    T* Get(WindowId windowId);
    BaseWindow* Make(WindowId windowId);

    std::map<WindowId, Ref<BaseWindow>> WindowsConfig;
    WindowStaticData& _gameUiData;
    SupremeWindowsController& _windowsController;
};

/// The one way into the tutorial's windows.
class WindowTutorialService {
public:
    explicit WindowTutorialService(UITutorialTutorialFactory& factory) : _factory(factory) {}

    /// An empty or absent path opens the knowledge base's chapter; an unknown id does nothing.
    void Open(WindowId windowId, TutorialType tutorialType, const std::optional<std::string>& path = std::nullopt);

    UITutorialTutorialFactory& Factory() const { return _factory; }

private:
    UITutorialTutorialFactory& _factory;
};

}  // namespace plonx
