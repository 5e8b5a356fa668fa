/*
 * Joins what a library cell shows, what it spawns and the size and flip models it shares with
 * other items. Construction takes two steps: the constructor sets the fixed content, and
 * `InjectDependencies` later supplies the services, which are null until then.
 */
#include "game/hud/library/library_item_view_model.h"

#include "game/ads/daily/reward_scroller.h"
#include "game/input_ui/windows/on_scene_windows_controller.h"

namespace plonx {

// Wraps a single catalogue object in a container and delegates, so both kinds of item are set up
// by the same constructor.
LibraryItemViewModel::LibraryItemViewModel(const std::shared_ptr<ObjectData>& model, SizeModelPtr sizeButtonViewModel,
                                           FlipModelPtr flipButtonViewModel)
    : LibraryItemViewModel(model->Image, model->Name, plonx::SpawnContainer(model), std::move(sizeButtonViewModel),
                           std::move(flipButtonViewModel)) {}

LibraryItemViewModel::LibraryItemViewModel(SpritePtr sprite, std::string itemName, plonx::SpawnContainer container,
                                           SizeModelPtr sizeButtonViewModel, FlipModelPtr flipButtonViewModel)
    : SizedViewModel(std::move(sizeButtonViewModel)),
      Sprite(std::move(sprite)),
      Text(std::move(itemName)),
      SpawnContainer(std::move(container)),
      FlipButtonViewModel(std::move(flipButtonViewModel)) {
    // Uses the member because the parameter of similar name has been moved from. The flip model
    // must not be null, as it is dereferenced here.
    Relay(*FlipButtonViewModel);
}

void LibraryItemViewModel::InjectDependencies(const IDailyRewardService* rewardService, plonx::RewardScroller* scroller,
                                              plonx::ObjectLockService* service,
                                              const plonx::ObjectAvailabilityService* objectAvailabilityService,
                                              AdsSpecialOfferService* specialOfferService,
                                              plonx::OnSceneWindowsController* onSceneWindowsController) {
    SpecialOfferService = specialOfferService;
    DailyRewardService = rewardService;
    RewardScroller = scroller;
    ObjectLockService = service;
    ObjectAvailabilityService = objectAvailabilityService;
    OnSceneWindowsController = onSceneWindowsController;
}

std::string LibraryItemViewModel::FirstObjectName() const {
    // A construction's container can hold null for a part that the catalogue does not know, so the
    // result is checked before its name is read.
    const auto first = SpawnContainer.First();
    return first ? first->Name : "";
}

}  // namespace plonx
