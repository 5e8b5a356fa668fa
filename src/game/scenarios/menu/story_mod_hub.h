#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/input_ui/popups/enumerated_scroll_window.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AbstractLocationDataContainer;
class ISceneSwitcher;
class LocationData;
class ObjectsSpawner;
class ScenarioDataLibrary;

/// One page of the level pager: a level's name, description and picture, which a press loads.
class StoryModPopup final : public Component {
public:
    Ref<UiText> title;
    Ref<UiText> description;
    Ref<UiImage> storyImage;
    Ref<UiButton> panelButton;

    /// Shows the location's name, description and preview.
    void SetLocationData(std::shared_ptr<LocationData> location);
    void SetText(const std::string& titleText, const std::string& descriptionText);
    void SetImage(SpritePtr sprite);
    /// Loads the page's location, and does not wait for it.
    void LoadingScenarioScene();

    const std::shared_ptr<LocationData>& Location() const { return _locationData; }

private:
    void Construct(Container& container) override;

    ISceneSwitcher* _customSceneManager = nullptr;
    std::shared_ptr<LocationData> _locationData;
};

/// A paged window with a page for each level of one scenario library.
class StoryModHUB final : public EnumeratedScrollWindow {
public:
    /// Holds a `StoryModPopup` on its root.
    TemplatePtr storyModPopup;
    std::shared_ptr<ScenarioDataLibrary> scenarioData;

    int ElementCount() const override { return static_cast<int>(_moodsElements.size()); }
    const std::vector<Ref<StoryModPopup>>& Pages() const { return _moodsElements; }

    void CreateHubElements();
    void InitGifElement(const AbstractLocationDataContainer& container);
    /// Shows the window on its first page.
    void OpenPanel() override;
    void MoveBack();
    void MoveForward();
    /// Moves the content to the page of that number, counted from 1.
    void OnItemSelected(int number) override;

protected:
    void OnAwake() override;
    void SubscribeButtons() override;

private:
    void Construct(Container& container) override;

    /// Seconds that the content takes to reach a chosen page.
    static constexpr float MoveSeconds = 0.5f;

    ObjectsSpawner* _objectsSpawner = nullptr;
    std::vector<Ref<StoryModPopup>> _moodsElements;
};

}  // namespace plonx
