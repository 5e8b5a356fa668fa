/*
 * Builds one page per level of a scenario library and slides the scroll content sideways to the
 * chosen page. Pages are spawned while the window awakes, in library order, and the same list
 * answers the window's element count. The arrows and direct selection meet in OnItemSelected,
 * which works from the current item the base window keeps. A press on a page hands its stored
 * location to the scene switcher, so a page needs its location set before it can load anything.
 */
#include "game/scenarios/menu/story_mod_hub.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/scene_switcher.h"
#include "game/locations/building/location_load_params.h"
#include "game/locations/data/location_data.h"
#include "game/locations/data/scenario_data_library.h"
#include "game/objects/spawning/objects_spawner.h"

namespace plonx {

void StoryModPopup::SetLocationData(std::shared_ptr<LocationData> location) {
    _locationData = std::move(location);
    SetText(_locationData->Name, _locationData->Description());
    SetImage(_locationData->PreviewImage());
}

void StoryModPopup::SetText(const std::string& titleText, const std::string& descriptionText) {
    title->SetText(titleText);
    description->SetText(descriptionText);
}

void StoryModPopup::SetImage(SpritePtr sprite) {
    storyImage->Sprite = std::move(sprite);
}

void StoryModPopup::LoadingScenarioScene() {
    _customSceneManager->LoadLocationScene({.LocationData = _locationData});
}

void StoryModPopup::Construct(Container& container) {
    _customSceneManager = &container.Resolve<ISceneSwitcher>();
    panelButton->OnClick.Subscribe(this, [this] { LoadingScenarioScene(); });
}

void StoryModHUB::CreateHubElements() {
    for (const auto& container : scenarioData->DataContainers) {
        InitGifElement(*container);
        InitToggleElement();
    }
}

void StoryModHUB::InitGifElement(const AbstractLocationDataContainer& container) {
    auto& page = _objectsSpawner->InstantiatePrefab<StoryModPopup>(storyModPopup, &_scroll->Content->GetNode());
    page.SetLocationData(container.LocationData());
    _moodsElements.emplace_back(page);
}

void StoryModHUB::OpenPanel() {
    ArrowStage();
    mainPanel->SetActive(true);
    // The pager picks the first page and its tab; the content stays where it is.
    _scroll->OnValueChanged.Fire(Vec2(0, 0));
}

// The neighbour's number gets 1 added because OnItemSelected counts from 1 and takes that 1 off
// again.
void StoryModHUB::MoveBack() {
    OnItemSelected(GetPreviousItemNumber() + 1);
}

void StoryModHUB::MoveForward() {
    OnItemSelected(GetNextItemNumber() + 1);
}

void StoryModHUB::OnItemSelected(int number) {
    SetCurrentItem(number - 1);
    ArrowStage();
    if (_moodsElements.empty()) {
        return;
    }
    const Node& first = _moodsElements.front()->GetNode();
    const float width = first.GetComponent<UiRect>()->Size().x;
    const auto* stack = dynamic_cast<const StackLayout*>(_horizontalLayoutGroup.Get());
    const float spacing = stack ? stack->Spacing : 0;
    // The step from page to page is the first page's width plus the gap, scaled as that page is,
    // so all pages are taken to be equally wide. With width 800, spacing 20, scale 1 and current
    // item 2, the offset is 1640 and the content moves to -1640.
    const float offset = first.LocalScale().x * (width + spacing) * static_cast<float>(CurrentItem());
    TweenAnchoredX(*_scroll->Content, -offset, MoveSeconds);
}

void StoryModHUB::OnAwake() {
    // The pages come before the base class awakes, so that ElementCount already reports them while
    // it sets itself up.
    CreateHubElements();
    EnumeratedScrollWindow::OnAwake();
}

void StoryModHUB::SubscribeButtons() {
    _rightButton->OnClick.Subscribe(this, [this] { MoveForward(); });
    _leftButton->OnClick.Subscribe(this, [this] { MoveBack(); });
}

void StoryModHUB::Construct(Container& container) {
    container.Fill(_objectsSpawner);
}

}  // namespace plonx
