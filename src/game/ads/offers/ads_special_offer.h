#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/ads/packs/pack_container.h"
#include "game/common/prelude.h"
#include "game/input_ui/windows/screen_window.h"
#include "game/input_ui/windows/window.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class AdsService;
class AdsSpecialOfferPopup;
class Button;
class ObjectData;
class ObjectLockService;

/// The running special offer: a dated pack of catalogue objects, of which one rewarded advertisement opens the
/// rewarded pack that holds the first. Lives for the whole run.
class AdsSpecialOfferService final : public Component {
public:
    /// Its items are offered; its dates are those of the badge and the popup.
    PackContainerPtr OfferPackContainer;

    /// Whether the object is offered, and the rewarded pack that holds it is in its dates.
    bool IsSpecialOfferPack(const ObjectData& objectData) const;
    /// Opens the registered popup, for an offered object.
    void TryShowSpecialOffer(const ObjectData& objectData);
    void RegisterView(AdsSpecialOfferPopup& popup) { _adsSpecialOfferPopup = popup; }

private:
    void Construct(Container& container) override;

    ObjectLockService* _objectLockService = nullptr;
    Ref<AdsSpecialOfferPopup> _adsSpecialOfferPopup;
};

/// Writes the time left of a pack now and then every second of game time, and switches a node off once the pack is
/// out of its dates.
class OfferTimer {
public:
    /// It stops with its owner's node.
    static Routine Run(Owner owner, PackContainerPtr pack, Ref<UiText> text, Ref<Node> hideWhenOver);
};

/// The pulsing, spinning badge of the running offer. A press opens the offer; it goes once all is open.
class AdsSpecialOffer final : public Component {
public:
    static constexpr float Duration = 0.7f;

    Ref<Button> _button;
    Ref<UiText> _timer;
    Ref<Node> _animationImage;
    Vec3 _minScale{1, 1, 1};
    Vec3 _maxScale{1.15f, 1.15f, 1};
    /// Degrees a second.
    float _rotationSpeed = 200;

private:
    void Construct(Container& container) override;
    void Start() override;
    void Update() override;
    void UpdateVisibility();
    Routine Pulse();

    ObjectLockService* _objectLockService = nullptr;
    AdsSpecialOfferService* _adsSpecialOfferService = nullptr;
};

/// The offer's window: its time left, and a button that plays the advertisement that opens the offer.
class AdsSpecialOfferPopup final : public Window, public IScreenWindow {
public:
    Ref<Button> _closeButton;
    Ref<Button> _watchAdsButton;
    Ref<UiText> _timer;
    Ref<Node> _root;

    WindowTypeEnum WindowType() const override { return WindowTypeEnum::AdsSpecialOfferPopup; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnComponentEnable() override;
    void OnWatch();

    PackContainerPtr _packContainer;
    AdsService* _adsService = nullptr;
    ObjectLockService* _objectLockService = nullptr;
    AdsSpecialOfferService* _adsSpecialOfferService = nullptr;
};

/// One picture of the received popup.
class AdsSpecialOfferRecivedItem final : public Component {
public:
    Ref<UiImage> _image;

    void Initialize(SpritePtr sprite);
};

/// Lists what an unlock has just opened, in order, whatever opened it.
class AdsSpecialOfferRecivedPopup final : public Window, public IScreenWindow {
public:
    TemplatePtr _adsSpecialOfferRecivedItemTemplate;
    Ref<Button> _okButton;
    Ref<Node> _rootPopup;
    Ref<Node> _rootItems;

    bool IsActive() const { return _rootPopup && _rootPopup->IsActiveInHierarchy(); }
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::AdsSpecialOfferReceivedPopup; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;
    /// The pictures shown now, in order.
    const std::vector<Ref<AdsSpecialOfferRecivedItem>>& Items() const { return _items; }

private:
    void Construct(Container& container) override;
    void Awake() override;
    Task<> OnItemsRecived(std::vector<std::shared_ptr<ObjectData>> items);
    void OnUnlocked(const std::vector<std::shared_ptr<ObjectData>>& items) { OnItemsRecived(items); }

    std::vector<Ref<AdsSpecialOfferRecivedItem>> _items;
    ObjectLockService* _objectLockService = nullptr;
};

/// A watch-advertisement button for one object: the offer for an offered one, else a plain unlock. Shown while the
/// object is locked.
class AdsObjectDataButton final : public Component {
public:
    Ref<Button> _adsButton;

    void Initialize(std::shared_ptr<ObjectData> objectData);
    /// As a press of the button.
    void WatchAds();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void UpdateVisibility();
    void OnPressed();

    std::shared_ptr<ObjectData> _objectData;
    ObjectLockService* _objectLockService = nullptr;
    AdsSpecialOfferService* _offerService = nullptr;
};

/// The confirmation before the one-time offer is turned down.
class OneTimeItemOfferAdsPopupCloseConfirmation final : public Window, public IScreenWindow {
public:
    Ref<Button> _confirmCloseButton;
    Ref<Button> _returnButton;

    void Init(std::function<void()> confirmCloseCallback, std::function<void()> returnButtonCallback);
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::OneTimeItemOfferCloseConfirmation; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

private:
    void Awake() override;

    std::function<void()> _confirmCloseAction;
    std::function<void()> _returnAction;
};

/// The one-time offer of a single object. Its caller decides what the buttons do, and hides it.
class OneTimeItemOfferAdsPopup final : public Window, public IScreenWindow {
public:
    Ref<Button> closeButton;
    Ref<Button> watchAdsButton;
    Ref<UiImage> itemPreviewImage;
    Ref<UiText> itemNameText;
    Ref<OneTimeItemOfferAdsPopupCloseConfirmation> closeConfirmationPopup;

    void Init(std::shared_ptr<ObjectData> objectData, std::function<void()> watchAdsButtonCallback,
              std::function<void()> closeButtonCallback);
    WindowTypeEnum WindowType() const override { return WindowTypeEnum::OneTimeItemOffer; }
    Task<> ShowAsync(ShowParamsPtr showParams = nullptr) override;
    Task<> HideAsync() override;

private:
    void Awake() override;
    void Start() override;
    void OnCloseButtonClick();
    void OnCloseConfirmed();
    void OnWatchAdsButtonClick();

    std::shared_ptr<ObjectData> _objectData;
    std::function<void()> _watchAdsButtonAction;
    std::function<void()> _closeButtonAction;
};

}  // namespace plonx
