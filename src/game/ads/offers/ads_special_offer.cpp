/*
 * Drives two ways of opening locked objects through advertisements: a dated pack offer and a
 * one-time offer of a single object. For the pack offer, the badge and the object buttons ask
 * AdsSpecialOfferService to open the popup that registered itself there, and the popup's watch
 * button asks the lock service to unlock the pack's first object. The lock service's
 * OnObjectsUnlocked event then flows back: badge and buttons refresh their visibility, and the
 * received popup lists the new objects. The one-time offer stands apart and works through
 * callbacks handed to its Init, with a confirmation window between its close button and the close
 * callback.
 */
#include "game/ads/offers/ads_special_offer.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/service/ads_service.h"
#include "game/input_ui/buttons/button.h"
#include "game/services/analytics/analytics_manager.h"

namespace plonx {
namespace {

/// The request that opens the offer: for the first of its objects.
std::shared_ptr<ObjectData> FirstObjectOf(const PackContainerPtr& pack) {
    // Null comes back for a missing pack, an empty one, a null first item or an item without an
    // object, so callers need a single test before they dereference.
    if (!pack || pack->Items.empty() || !pack->Items.front()) {
        return nullptr;
    }
    return pack->Items.front()->ObjectData;
}

}  // namespace

void AdsSpecialOfferService::Construct(Container& container) {
    container.Fill(_objectLockService);
}

bool AdsSpecialOfferService::IsSpecialOfferPack(const ObjectData& objectData) const {
    // Two packs are involved: this one, found through the lock service, supplies the date check,
    // while OfferPackContainer supplies the list of offered objects.
    const PackContainerPtr pack = _objectLockService->GetItemPackContainer(objectData, ItemLockType::RewardedVideoLock);
    if (!pack || !OfferPackContainer) {
        return false;
    }
    // The very record, not an equal one.
    const bool isOffered = std::ranges::any_of(OfferPackContainer->Items, [&objectData](const auto& item) {
        // Comparing addresses means a copy of an offered object with the same id does not count as
        // offered.
        return item && item->ObjectData.get() == &objectData;
    });
    return isOffered && pack->IsTimeInRange();
}

void AdsSpecialOfferService::TryShowSpecialOffer(const ObjectData& objectData) {
    // Until a popup's Start has registered it, or once the Ref no longer holds one, the request is
    // dropped silently.
    if (IsSpecialOfferPack(objectData) && _adsSpecialOfferPopup) {
        _adsSpecialOfferPopup->ShowAsync();
    }
}

// The pack is dereferenced without a test, so callers must pass one that is not null. Taking it by
// value keeps it alive across the waits, even if the service is given another pack meanwhile.
Routine OfferTimer::Run(Owner, PackContainerPtr pack, Ref<UiText> text, Ref<Node> hideWhenOver) {
    for (;;) {
        if (text) {
            text->SetText(pack->ConvertToRemainingOfferTime());
        }
        co_await Seconds(1);
        // The date check follows the wait, so the node stays on for at least the first second.
        // Hiding does not leave the loop.
        if (!pack->IsTimeInRange() && hideWhenOver) {
            hideWhenOver->SetActive(false);
        }
    }
}

void AdsSpecialOffer::Construct(Container& container) {
    container.Fill(_objectLockService, _adsSpecialOfferService);
}

void AdsSpecialOffer::Start() {
    const PackContainerPtr& pack = _adsSpecialOfferService->OfferPackContainer;
    // Leaving here means that a badge without a current pack starts no timer or pulse and
    // subscribes to nothing.
    if (!pack || !pack->IsTimeInRange()) {
        GetNode().SetActive(false);
        return;
    }
    OfferTimer::Run(this, pack, _timer, GetNode());
    UpdateVisibility();
    _objectLockService->OnObjectsUnlocked.Subscribe(this, [this] { UpdateVisibility(); });
    if (_button) {
        // The pack is looked up again at each press, so a press acts on the pack the service holds
        // at that moment, not on the one seen in Start.
        _button->Clicked.Subscribe(this, [this] {
            if (const auto first = FirstObjectOf(_adsSpecialOfferService->OfferPackContainer)) {
                _adsSpecialOfferService->TryShowSpecialOffer(*first);
            }
        });
    }
    // UpdateVisibility above may have switched the node off because nothing is locked, hence the
    // test before the animation starts.
    if (GetNode().IsActiveInHierarchy()) {
        Pulse();
    }
}

void AdsSpecialOffer::Update() {
    if (_animationImage) {
        // Scaling by the frame's time keeps the spin independent of the frame rate: at 200 degrees
        // a second, a frame of 0.02 s turns the image by 4 degrees. Unscaled time keeps it turning
        // when game time is slowed.
        _animationImage->SetLocalRotation(_animationImage->LocalRotation() + (_rotationSpeed * Time::UnscaledDelta()));
    }
}

// Works in one direction: it can switch the badge off but never on again. A missing or empty pack
// counts as having nothing locked. With three items of which one is still locked the badge stays;
// when that one opens, it goes.
void AdsSpecialOffer::UpdateVisibility() {
    const PackContainerPtr& pack = _adsSpecialOfferService->OfferPackContainer;
    const bool anyLocked =
        pack && std::ranges::any_of(pack->Items, [this](const ObjectDataContainerPtr& item) {
            return item && item->ObjectData && !_objectLockService->IsItemUnlocked(*item->ObjectData);
        });
    if (!anyLocked) {
        GetNode().SetActive(false);
    }
}

Routine AdsSpecialOffer::Pulse() {
    for (;;) {
        // Each round has two legs, growing and then shrinking, each followed by a pause.
        for (const auto& [from, to] : {std::pair{_minScale, _maxScale}, std::pair{_maxScale, _minScale}}) {
            const double start = Time::UnscaledNow();
            for (float t = 0; t < 1;) {
                // Progress comes from elapsed time, not from counted frames: 0.35 s into a leg of
                // 0.7 s gives 0.5. A late frame at 0.9 s would give about 1.29, and the clamp
                // makes it 1, so the last scale written is exactly the leg's end.
                t = std::clamp(static_cast<float>((Time::UnscaledNow() - start) / Duration), 0.0f, 1.0f);
                if (_animationImage) {
                    _animationImage->SetLocalScale(Mix(from, to, t));
                }
                // The finished leg goes straight to its pause instead of waiting one more frame.
                if (t < 1) {
                    co_await NextFrame();
                }
            }
            // The pause is 0.3 s at the large end and 1 s at the small end, so with the legs of
            // 0.7 s a full round takes about 2.7 s.
            co_await Seconds(from == _minScale ? 0.3f : 1.0f);
        }
    }
}

void AdsSpecialOfferPopup::Construct(Container& container) {
    container.Fill(_adsService, _objectLockService, _adsSpecialOfferService);
}

void AdsSpecialOfferPopup::Start() {
    // TryShowSpecialOffer reaches the popup through this registration; a popup that registers
    // later replaces the earlier one.
    _adsSpecialOfferService->RegisterView(*this);
    if (_watchAdsButton) {
        _watchAdsButton->Clicked.Subscribe(this, &AdsSpecialOfferPopup::OnWatch);
    }
    if (_closeButton) {
        _closeButton->Clicked.Subscribe(this, [this] { HideAsync(); });
    }
}

// The countdown starts on enabling, apart from ShowAsync, and switches _root off when the offer
// pack's dates end. Without a service or a pack there is nothing to count, and no timer starts.
void AdsSpecialOfferPopup::OnComponentEnable() {
    if (const PackContainerPtr& pack =
            _adsSpecialOfferService ? _adsSpecialOfferService->OfferPackContainer : nullptr) {
        OfferTimer::Run(this, pack, _timer, _root);
    }
}

Task<> AdsSpecialOfferPopup::ShowAsync(ShowParamsPtr) {
    // OnWatch uses this copy, so the advertisement opens the pack that was on offer when the popup
    // was shown, even if the service's pack changes while it is open.
    _packContainer = _adsSpecialOfferService->OfferPackContainer;
    _adsService->UpdateRewardedAds();
    if (_root) {
        _root->SetActive(true);
    }
    co_return;
}

Task<> AdsSpecialOfferPopup::HideAsync() {
    if (_root) {
        _root->SetActive(false);
    }
    co_return;
}

void AdsSpecialOfferPopup::OnWatch() {
    // Logged before the pack is checked, so a press counts even when there is no object to unlock.
    AnalyticsManager::LogTapUnlockHalloween();
    const std::shared_ptr<ObjectData> first = FirstObjectOf(_packContainer);
    if (!first) {
        return;
    }
    // The callback may run after the popup is destroyed. The Ref then tests false, where a plain
    // pointer would dangle.
    const Ref<AdsSpecialOfferPopup> self(this);
    _objectLockService->UnlockItemPackWithAds(
        std::make_shared<UnlockObjectParamsData>(first,
                                                 [self] {
                                                     // Stands outside the test of self, so the reward is
                                                     // logged whether or not the popup still exists.
                                                     AnalyticsManager::LogHallowenPopupRewardGranted();
                                                     if (self) {
                                                         self->HideAsync();
                                                     }
                                                 }),
        ItemLockType::RewardedVideoLock);
}

void AdsSpecialOfferRecivedItem::Initialize(SpritePtr sprite) {
    if (_image) {
        _image->Sprite = std::move(sprite);
    }
}

void AdsSpecialOfferRecivedPopup::Construct(Container& container) {
    container.Fill(_objectLockService);
}

void AdsSpecialOfferRecivedPopup::Awake() {
    _objectLockService->OnObjectsUnlocked.Subscribe(this, &AdsSpecialOfferRecivedPopup::OnUnlocked);
    if (_okButton) {
        _okButton->Clicked.Subscribe(this, [this] { HideAsync(); });
    }
}

Task<> AdsSpecialOfferRecivedPopup::ShowAsync(ShowParamsPtr) {
    if (_rootPopup) {
        _rootPopup->SetActive(true);
    }
    co_return;
}

Task<> AdsSpecialOfferRecivedPopup::HideAsync() {
    if (_rootPopup) {
        _rootPopup->SetActive(false);
    }
    co_return;
}

// The list is taken by value because this coroutine can suspend at its first line, and the
// reference that OnUnlocked receives need not outlive the event.
Task<> AdsSpecialOfferRecivedPopup::OnItemsRecived(std::vector<std::shared_ptr<ObjectData>> items) {
    co_await ShowAsync();
    // Pictures of the previous unlock are removed first; otherwise they would pile up beside the
    // new ones under _rootItems.
    for (const Ref<AdsSpecialOfferRecivedItem>& item : _items) {
        if (item) {
            item->GetNode().Destroy();
        }
    }
    _items.clear();
    if (!_rootItems || !_adsSpecialOfferRecivedItemTemplate) {
        co_return;
    }
    Container& container = GetNode().GetScene()->Services();
    for (const std::shared_ptr<ObjectData>& object : items) {
        Node& view = container.Instantiate(_adsSpecialOfferRecivedItemTemplate, Placement{.Parent = _rootItems.Get()});
        auto& item = view.RequireComponent<AdsSpecialOfferRecivedItem>();
        // A null object still gets a view, with no sprite, so _items matches the received list
        // position by position.
        item.Initialize(object ? object->Image : nullptr);
        _items.emplace_back(item);
    }
}

void AdsObjectDataButton::Construct(Container& container) {
    container.Fill(_objectLockService, _offerService);
    // An event that arrives before Initialize has given the button its object changes nothing, as
    // UpdateVisibility returns without one.
    _objectLockService->OnObjectsUnlocked.Subscribe(this, [this] { UpdateVisibility(); });
}

void AdsObjectDataButton::Awake() {
    if (_adsButton) {
        _adsButton->Clicked.Subscribe(this, &AdsObjectDataButton::OnPressed);
    }
}

void AdsObjectDataButton::Initialize(std::shared_ptr<ObjectData> objectData) {
    _objectData = std::move(objectData);
    UpdateVisibility();
}

void AdsObjectDataButton::WatchAds() {
    if (_adsButton) {
        // Firing Clicked runs every subscriber of the button, OnPressed among them once Awake has
        // subscribed it, so both ways in share one path.
        _adsButton->Clicked.Fire();
    }
}

void AdsObjectDataButton::UpdateVisibility() {
    if (_objectData) {
        // Sets the state both ways, so giving the button another object through Initialize can
        // bring a hidden button back.
        GetNode().SetActive(!_objectLockService->IsItemUnlocked(*_objectData));
    }
}

void AdsObjectDataButton::OnPressed() {
    if (!_objectData) {
        return;
    }
    // An offered object whose rewarded pack is out of its dates fails this test and takes the
    // plain unlock below.
    if (_offerService->IsSpecialOfferPack(*_objectData)) {
        _offerService->TryShowSpecialOffer(*_objectData);
    } else {
        _objectLockService->UnlockItemPackWithAds(std::make_shared<UnlockObjectParamsData>(_objectData),
                                                  ItemLockType::RewardedVideoLock);
    }
}

void OneTimeItemOfferAdsPopupCloseConfirmation::Awake() {
    if (_confirmCloseButton) {
        _confirmCloseButton->Clicked.Subscribe(this, [this] {
            // The actions are read when a button is pressed, so Init may come before or after
            // Awake, and a later Init replaces both.
            if (_confirmCloseAction) {
                _confirmCloseAction();
            }
        });
    }
    if (_returnButton) {
        _returnButton->Clicked.Subscribe(this, [this] {
            if (_returnAction) {
                _returnAction();
            }
        });
    }
}

void OneTimeItemOfferAdsPopupCloseConfirmation::Init(std::function<void()> confirmCloseCallback,
                                                     std::function<void()> returnButtonCallback) {
    _confirmCloseAction = std::move(confirmCloseCallback);
    _returnAction = std::move(returnButtonCallback);
}

Task<> OneTimeItemOfferAdsPopupCloseConfirmation::ShowAsync(ShowParamsPtr) {
    GetNode().SetActive(true);
    co_return;
}

Task<> OneTimeItemOfferAdsPopupCloseConfirmation::HideAsync() {
    GetNode().SetActive(false);
    co_return;
}

void OneTimeItemOfferAdsPopup::Awake() {
    if (closeButton) {
        closeButton->Clicked.Subscribe(this, &OneTimeItemOfferAdsPopup::OnCloseButtonClick);
    }
    if (watchAdsButton) {
        watchAdsButton->Clicked.Subscribe(this, &OneTimeItemOfferAdsPopup::OnWatchAdsButtonClick);
    }
}

void OneTimeItemOfferAdsPopup::Start() {
    if (closeConfirmationPopup) {
        const Ref<OneTimeItemOfferAdsPopupCloseConfirmation> confirmation = closeConfirmationPopup;
        // Confirming passes on to the caller's close action, while returning merely hides the
        // question and leaves the offer open.
        closeConfirmationPopup->Init([this] { OnCloseConfirmed(); },
                                     [confirmation] {
                                         if (confirmation) {
                                             confirmation->HideAsync();
                                         }
                                     });
        closeConfirmationPopup->HideAsync();
    }
    // The popup begins hidden, and one shown before its Start has run is hidden again here.
    HideAsync();
}

// Fills the popup without showing it. A null object clears the picture and the name, so nothing of
// an earlier offer remains.
void OneTimeItemOfferAdsPopup::Init(std::shared_ptr<ObjectData> objectData,
                                    std::function<void()> watchAdsButtonCallback,
                                    std::function<void()> closeButtonCallback) {
    _objectData = std::move(objectData);
    if (itemPreviewImage) {
        itemPreviewImage->Sprite = _objectData ? _objectData->Image : nullptr;
    }
    if (itemNameText) {
        itemNameText->SetText(_objectData ? _objectData->Name : "");
    }
    _watchAdsButtonAction = std::move(watchAdsButtonCallback);
    _closeButtonAction = std::move(closeButtonCallback);
}

Task<> OneTimeItemOfferAdsPopup::ShowAsync(ShowParamsPtr) {
    GetNode().SetActive(true);
    if (closeConfirmationPopup) {
        // A question left open from an earlier showing must not cover the offer when it comes
        // back.
        co_await closeConfirmationPopup->HideAsync();
    }
}

Task<> OneTimeItemOfferAdsPopup::HideAsync() {
    // The question stands on a window of its own, and asks about this popup only.
    if (closeConfirmationPopup) {
        closeConfirmationPopup->HideAsync();
    }
    GetNode().SetActive(false);
    co_return;
}

void OneTimeItemOfferAdsPopup::OnCloseButtonClick() {
    if (closeConfirmationPopup) {
        closeConfirmationPopup->ShowAsync();
    }
}

void OneTimeItemOfferAdsPopup::OnCloseConfirmed() {
    if (_closeButtonAction) {
        // The popup does not hide itself here; that is left to the action.
        _closeButtonAction();
    }
}

void OneTimeItemOfferAdsPopup::OnWatchAdsButtonClick() {
    if (_watchAdsButtonAction) {
        _watchAdsButtonAction();
    }
}

}  // namespace plonx
