/*
 * Follows a special offer from its badge to the opened items. The offer service picks a pack, the
 * popup plays a rewarded advertisement for it, the lock service opens the pack's objects, and its
 * event fills the popup that lists what was received. The tests go through the buttons where they
 * can and otherwise fire the event or move a pack's end date directly. Those packs are shared with
 * the running game, so a test that changes a date puts it back. The last tests cover the one-time
 * offer and the button on a single object.
 */
#include <gtest/gtest.h>

#include "ads_test.h"
#include "authored/catalogue/catalogue.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/offers/ads_special_offer.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {
namespace {

class SpecialOffersTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        EnterLocation();
    }

    static AdsSpecialOfferService& Offers() { return GameShortcuts::Service<AdsSpecialOfferService>(); }
    static ObjectLockService& Locks() { return GameShortcuts::Service<ObjectLockService>(); }
    static AdsSpecialOfferRecivedPopup& Received() { return Find<AdsSpecialOfferRecivedPopup>(); }
    static Node& Badge() { return Find<AdsSpecialOffer>().GetNode(); }
    static bool IsOfferShown() { return Find<AdsSpecialOfferPopup>()._root->IsActiveInHierarchy(); }
    // Collects the offer's own records, not copies. The service tells an offered object by its
    // identity, so the pointers matter.
    static std::vector<std::shared_ptr<ObjectData>> Offered() {
        std::vector<std::shared_ptr<ObjectData>> objects;
        for (const ObjectDataContainerPtr& item : Offers().OfferPackContainer->Items) {
            objects.push_back(item->ObjectData);
        }
        return objects;
    }
    /// Watches the offer's advertisement to its end, or closes it at once.
    void WatchTheOffer(bool toTheEnd) {
        // The advertisement is loaded first, so that the button has one to play.
        LoadRewarded();
        // After an advertisement closed early the offer is still open, so a second call must not
        // go through the badge again.
        if (!IsOfferShown()) {
            Choose("OfferButton");
        }
        ASSERT_TRUE(IsOfferShown());
        Choose("OfferWatchButton");
        ASSERT_TRUE(Sdk().IsShowing());
        if (toTheEnd) {
            _player.Wait(15.2f);
        }
        _player.Tap("AdClose");
        FinishShowing();
    }
};

TEST_F(SpecialOffersTest, TheOfferIsTheRecordItselfWhileItsRewardedPackIsInItsDates) {
    ASSERT_FALSE(Offered().empty());
    const std::shared_ptr<ObjectData> first = Offered().front();
    EXPECT_TRUE(Offers().IsSpecialOfferPack(*first));
    // Same contents at another address, which is what shows that the service compares records and
    // not ids.
    ObjectData copy = *first;
    EXPECT_FALSE(Offers().IsSpecialOfferPack(copy)) << "an equal record is not the offered one";
    EXPECT_FALSE(Offers().IsSpecialOfferPack(*CatalogueEntry("human_ragdoll")->ObjectData)) << "not in a pack";

    // Out of its dates, the object is no longer on offer.
    const PackContainerPtr pack = Locks().GetItemPackContainer(*first, ItemLockType::RewardedVideoLock);
    ASSERT_NE(pack, nullptr);
    const DateTime end = pack->EndTime;
    // One second in the past is enough to put the pack out of its range. The checks up to the
    // restoring line do not end the test when they fail, so the date is put back either way.
    pack->EndTime = DateTime::Now().AddSeconds(-1);
    EXPECT_FALSE(Offers().IsSpecialOfferPack(*first));
    pack->EndTime = end;
}

TEST_F(SpecialOffersTest, WatchingTheOfferToTheEndOpensItsPackListsItAndHidesTheBadge) {
    EXPECT_TRUE(Badge().IsActiveInHierarchy());
    // The early close comes first, while everything is still locked; after a full showing there
    // would be nothing left to compare.
    WatchTheOffer(false);
    EXPECT_TRUE(IsOfferShown()) << "closed early, nothing opens and the offer stays";
    EXPECT_FALSE(Locks().IsItemUnlocked(*Offered().front()));
    EXPECT_FALSE(Received().IsActive());

    WatchTheOffer(true);
    EXPECT_FALSE(IsOfferShown());
    for (const auto& object : Offered()) {
        EXPECT_TRUE(Locks().IsItemUnlocked(*object)) << object->Id;
    }
    EXPECT_FALSE(Badge().IsActiveInHierarchy());
    ASSERT_TRUE(Received().IsActive());
    ASSERT_EQ(Received().Items().size(), Offered().size());
    // The received list must keep the order of the pack, so the images are compared place by
    // place.
    for (std::size_t index = 0; index < Offered().size(); ++index) {
        EXPECT_EQ(Received().Items()[index]->_image->Sprite, Offered()[index]->Image) << index;
    }
    // Two advertisements were started, but only the one watched to its end counts as a success.
    EXPECT_EQ(_events.Count("rv_ad_watched placement=rv_unlocklockeditem result=success"), 1);
    Choose("OkButton");
    EXPECT_FALSE(Received().IsActive());
}

TEST_F(SpecialOffersTest, EachUnlockReplacesTheListOfTheReceivedPopup) {
    const std::vector<std::shared_ptr<ObjectData>> three{CatalogueEntry("crate")->ObjectData,
                                                         CatalogueEntry("pistol")->ObjectData,
                                                         CatalogueEntry("human_ragdoll")->ObjectData};
    // Fired by hand, so the popup is tested without an advertisement and nothing is really
    // unlocked.
    Locks().OnObjectsUnlocked.Fire(three);
    _player.RunFrames(2);
    ASSERT_EQ(Received().Items().size(), 3u);
    EXPECT_EQ(Received().Items()[1]->_image->Sprite, three[1]->Image);
    Locks().OnObjectsUnlocked.Fire({three[2]});
    _player.RunFrames(2);
    // One item and not four: the earlier list is thrown away before the new one is filled in.
    ASSERT_EQ(Received().Items().size(), 1u);
    EXPECT_EQ(Received().Items()[0]->_image->Sprite, three[2]->Image);
    EXPECT_TRUE(Received().IsActive());
}

TEST_F(SpecialOffersTest, AnOfferOutOfItsDatesHidesItsPopupWithinASecond) {
    Choose("OfferButton");
    ASSERT_TRUE(IsOfferShown());
    EXPECT_FALSE(Find<AdsSpecialOfferPopup>()._timer->Text().empty());
    const DateTime end = Offers().OfferPackContainer->EndTime;
    Offers().OfferPackContainer->EndTime = DateTime::Now().AddSeconds(-1);
    // The dates are looked at about once a second while the popup is open, so the wait runs
    // slightly past one such check.
    _player.Wait(1.1f);
    EXPECT_FALSE(IsOfferShown());
    EXPECT_FALSE(Badge().IsActiveInHierarchy());
    Offers().OfferPackContainer->EndTime = end;
}

TEST_F(SpecialOffersTest, TheOneTimeOfferAsksBeforeItIsTurnedDown) {
    auto& offer = Find<OneTimeItemOfferAdsPopup>();
    EXPECT_FALSE(offer.GetNode().IsActiveInHierarchy()) << "it starts hidden";
    int closes = 0;
    int watches = 0;
    // The callbacks only count, so no advertisement is needed; the test is about which button
    // reaches which callback.
    offer.Init(CatalogueEntry("crate")->ObjectData, [&watches] { ++watches; }, [&closes] { ++closes; });
    offer.ShowAsync();
    _player.RunFrames(2);
    EXPECT_EQ(offer.itemNameText->Text(), CatalogueEntry("crate")->ObjectData->Name);
    Choose("GiftCloseButton");
    EXPECT_EQ(closes, 0) << "only the confirmation shows";
    // Going back closes the question and leaves the offer as it was; only the confirm button
    // reaches the closing callback.
    Choose("ReturnButton");
    EXPECT_TRUE(offer.GetNode().IsActiveInHierarchy());
    Choose("GiftCloseButton");
    Choose("ConfirmButton");
    EXPECT_EQ(closes, 1);
    // The confirmation is still open after confirming and has to go before the offer's own watch
    // button is pressed.
    offer.closeConfirmationPopup->HideAsync();
    Choose("GiftWatchButton");
    EXPECT_EQ(watches, 1);
}

TEST_F(SpecialOffersTest, AnObjectsAdvertisementButtonOpensTheOfferOrItsObjectAndShowsWhileItIsLocked) {
    // Builds a button for one object. The references it returns stay good because the scene owns
    // the nodes, and Initialize comes last, once the view is awake and has its services.
    const auto make = [](const std::shared_ptr<ObjectData>& object) -> AdsObjectDataButton& {
        // Authored asleep, as a template would be, so that it wakes with its button set.
        Node& node = Scenes::Active().AddRoot("AdsObjectDataButton");
        node.SetActive(false);
        auto& view = node.AddComponent<AdsObjectDataButton>();
        view._adsButton = node.AddComponent<Button>();
        Scenes::Active().Services().Inject(view);
        node.SetActive(true);
        view.Initialize(object);
        return view;
    };
    AdsObjectDataButton& offered = make(Offered().front());
    const std::shared_ptr<ObjectData> sofa = CatalogueEntry("sofa")->ObjectData;
    AdsObjectDataButton& plain = make(sofa);
    _player.RunFrames(1);
    EXPECT_TRUE(offered.GetNode().IsActiveSelf());

    offered.WatchAds();
    _player.RunFrames(1);
    EXPECT_TRUE(IsOfferShown()) << "an offered object opens the offer";
    // Put away so that the offer does not stand in the way of the second button's advertisement.
    Find<AdsSpecialOfferPopup>().HideAsync();

    LoadRewarded();
    plain.WatchAds();
    _player.RunFrames(2);
    ASSERT_TRUE(Sdk().IsShowing()) << "any other plays its advertisement";
    _player.Wait(15.2f);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_TRUE(Locks().IsItemUnlocked(*sofa));
    EXPECT_FALSE(plain.GetNode().IsActiveSelf()) << "gone with the lock";
    // Opening sofa hides its own button only; the offered object is still locked and keeps its
    // button.
    EXPECT_TRUE(offered.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace plonx
