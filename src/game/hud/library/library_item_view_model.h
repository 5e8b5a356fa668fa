#pragma once

#include "game/hud/library/spawn_container.h"
#include "game/hud/panels/size_button_view_model.h"
#include "game/input_ui/lists/list_view.h"

namespace plonx {

class AdsSpecialOfferService;
class IDailyRewardService;
class ObjectAvailabilityService;
class ObjectLockService;
class OnSceneWindowsController;
class RewardScroller;

/// One item of the library. It passes on every change of the library's size and flip.
class LibraryItemViewModel final : public SizedViewModel, public ILibraryEntry {
public:
    const SpritePtr Sprite;
    const std::string Text;
    const plonx::SpawnContainer SpawnContainer;
    const FlipModelPtr FlipButtonViewModel;

    /// An object of the catalogue.
    LibraryItemViewModel(const std::shared_ptr<ObjectData>& model, SizeModelPtr sizeButtonViewModel,
                         FlipModelPtr flipButtonViewModel);
    /// A construction.
    LibraryItemViewModel(SpritePtr sprite, std::string itemName, plonx::SpawnContainer container,
                         SizeModelPtr sizeButtonViewModel, FlipModelPtr flipButtonViewModel);

    // What the cell's lock asks and opens with; each may be missing in a scene without it.
    const IDailyRewardService* DailyRewardService = nullptr;
    Ref<plonx::RewardScroller> RewardScroller;
    ObjectLockService* ObjectLockService = nullptr;
    const ObjectAvailabilityService* ObjectAvailabilityService = nullptr;
    AdsSpecialOfferService* SpecialOfferService = nullptr;
    Ref<OnSceneWindowsController> OnSceneWindowsController;

    void InjectDependencies(const IDailyRewardService* rewardService, plonx::RewardScroller* scroller,
                            plonx::ObjectLockService* service,
                            const plonx::ObjectAvailabilityService* objectAvailabilityService,
                            AdsSpecialOfferService* specialOfferService,
                            plonx::OnSceneWindowsController* onSceneWindowsController);

    bool IsFlip() const { return FlipButtonViewModel->IsFlip(); }
    /// Empty when the item has no first object.
    std::string FirstObjectName() const override;
};

using LibraryItemPtr = std::shared_ptr<LibraryItemViewModel>;

}  // namespace plonx
