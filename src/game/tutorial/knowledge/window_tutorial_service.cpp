/*
 * Opens the tutorial's windows by id and reuses those that are still alive.
 * WindowTutorialService::Open picks a factory method from the id; that method asks Get for a
 * window of the kind it needs and then fills it in. Get opens a live window again or lets Make
 * create one under the canvas, and WindowsConfig remembers the last window made for each id. Each
 * step may yield null, so the callers test the result before using it.
 */
#include "game/tutorial/knowledge/window_tutorial_service.h"

#include "engine/scene/node.h"
#include "game/input_ui/windows/supreme_windows_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/tutorial/gif/gif_popup.h"
#include "game/tutorial/hub/tutorial_hub.h"
#include "game/tutorial/knowledge/tutorial_window.h"

namespace plonx {

// Both arguments are kept by reference and must outlive the factory.
UITutorialTutorialFactory::UITutorialTutorialFactory(WindowStaticData& gameUiData,
                                                     SupremeWindowsController& windowsController)
    : _gameUiData(gameUiData), _windowsController(windowsController) {}

void UITutorialTutorialFactory::CreateTutorialWindow(TutorialType tutorialType) {
    if (auto* window = Get<TutorialWindow>(WindowId::TutorialWindow)) {
        window->OpenChapterTutorial(tutorialType);
    }
}

void UITutorialTutorialFactory::CreateTutorialWindow(TutorialType tutorialType, const std::string& path) {
    if (auto* window = Get<TutorialWindow>(WindowId::TutorialWindow)) {
        window->OpenChapterTutorial(tutorialType, path);
    }
}

void UITutorialTutorialFactory::CreateTutorialRoadSignPopup(const std::string& path) {
    if (auto* popup = Get<GifPopup>(WindowId::RoadSignTutorialPopup)) {
        popup->SetGif(path);
        popup->PlayGif();
    }
}

PopupRoadSign* UITutorialTutorialFactory::CreateTutorialRoadSignPopup(const std::string& path,
                                                                      const std::string& tutorialPath,
                                                                      const std::string& title,
                                                                      const std::string& description) {
    auto* popup = Get<RoadSignGifAnimation>(WindowId::RoadSignTutorialPopup);
    if (!popup) {
        return nullptr;
    }
    popup->SetTutorialPath(tutorialPath);
    popup->SetGif(path);
    // The texts and the learn button belong to PopupRoadSign alone. A popup of another kind still
    // gets its path and animation, but the caller receives null, just as when no popup could be
    // made.
    auto* roadSign = dynamic_cast<PopupRoadSign*>(popup);
    if (roadSign) {
        roadSign->SetText(title, description);
        roadSign->HideLearnButton();
    }
    return roadSign;
}

void UITutorialTutorialFactory::CreateTutorialRoadSignMicroHint(const std::string& path) {
    if (auto* hint = Get<GifPopup>(WindowId::RoadSignTutorialMicroHint)) {
        hint->SetGif(path);
    }
}

void UITutorialTutorialFactory::CreateTutorialGifHub() {
    if (auto* hub = Get<TutorialHub>(WindowId::GifHub)) {
        // Get does not open a window it has just made, so the hub is opened here.
        hub->OpenPanel();
    }
}

BaseWindow* UITutorialTutorialFactory::Window(WindowId windowId) const {
    const auto found = WindowsConfig.find(windowId);
    // An entry whose reference no longer holds a window counts as no window, so Get makes a new
    // one.
    return found != WindowsConfig.end() && found->second ? found->second.Get() : nullptr;
}

template <class T>
T* UITutorialTutorialFactory::Get(WindowId windowId) {
    // The cast also fails for a live window of another kind; a new one is then made and takes over
    // the id's entry.
    if (auto* live = dynamic_cast<T*>(Window(windowId))) {
        live->OpenPanel();
        return live;
    }
    return dynamic_cast<T*>(Make(windowId));
}

BaseWindow* UITutorialTutorialFactory::Make(WindowId windowId) {
    // The old entry goes first, so a failure below leaves no entry for the id.
    WindowsConfig.erase(windowId);
    const TemplatePtr* prefab = _gameUiData.Windows.TryGetValue(windowId);
    Node* canvas = _windowsController.GetCanvasTransform();
    // Three things can be lacking: an entry for the id, a template in that entry, and a canvas to
    // put the window on.
    if (!prefab || !*prefab || !canvas) {
        Log::Error("No tutorial window {} can be made here", static_cast<int>(windowId));
        return nullptr;
    }
    // The hub is instantiated directly. Other windows go through the spawner when there is one,
    // and fall back to the direct way when there is none.
    const Ref<ObjectsSpawner> spawner =
        windowId == WindowId::GifHub ? Ref<ObjectsSpawner>() : ObjectsSpawner::Instance();
    Node& node = spawner ? spawner->InstantiatePrefab(*prefab, canvas) : Instantiate(*prefab, *canvas);
    auto* window = node.GetComponent<BaseWindow>();
    // A prefab without a BaseWindow is not recorded, and the caller gets null.
    if (window) {
        WindowsConfig[windowId] = Ref<BaseWindow>(window);
    }
    return window;
}

void WindowTutorialService::Open(WindowId windowId, TutorialType tutorialType, const std::optional<std::string>& path) {
    switch (windowId) {
        case WindowId::TutorialWindow:
            // An empty path is treated as an absent one and opens the chapter; the popup and the
            // hint below receive an empty string in both cases.
            if (!path || path->empty()) {
                _factory.CreateTutorialWindow(tutorialType);
            } else {
                _factory.CreateTutorialWindow(tutorialType, *path);
            }
            break;
        case WindowId::RoadSignTutorialPopup:
            _factory.CreateTutorialRoadSignPopup(path.value_or(""));
            break;
        case WindowId::RoadSignTutorialMicroHint:
            _factory.CreateTutorialRoadSignMicroHint(path.value_or(""));
            break;
        case WindowId::GifHub:
            _factory.CreateTutorialGifHub();
            break;
        default:
            break;
    }
}

}  // namespace plonx
