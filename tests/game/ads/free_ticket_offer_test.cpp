/*
 * Follows the offer of free tickets from its first opening through taking a ticket, the cooldown
 * and the final limit. The state of the offer lives in the preferences, so a test can write a key
 * and call Launch to see how a new start reads it. Tickets come either directly through TakeOne or
 * through a rewarded advertisement with TakeMore, and either way counts as one collection.
 */
#include <gmock/gmock.h>

#include "ads_test.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/fade_group.h"
#include "game/ads/tickets/free_skip_it_offer_service.h"
#include "game/ads/tickets/free_skipit_offer.h"
#include "game/ads/tickets/skip_it_provider.h"

namespace plonx {
namespace {

constexpr std::int64_t Hour = 3600 * Time::TicksPerSecond;

class FreeTicketOfferTest : public AdsTest {
protected:
    static FreeSkipItOfferService& Offer() { return GameShortcuts::Service<FreeSkipItOfferService>(); }
    static SkipItProvider& Tickets() { return GameShortcuts::Service<SkipItProvider>(); }
    static void MoveClock(std::int64_t ticks) { Time::SetUtcTicks(Time::UtcTicks() + ticks); }
};

TEST_F(FreeTicketOfferTest, TheFirstStartOpensTheOfferAndAnnouncesItOnceAcrossRestarts) {
    EXPECT_TRUE(Offer().IsOfferActive());
    // This stored mark keeps the second start from announcing an offer that is already open.
    EXPECT_EQ(Preferences::GetInt(FreeSkipItOfferService::OfferReactivationPreventionKey), 1);
    EXPECT_EQ(_events.Count("free_tickets_Activated"), 1);
    Launch();
    EXPECT_TRUE(Offer().IsOfferActive());
    EXPECT_EQ(_events.Count("free_tickets_Activated"), 1);
}

TEST_F(FreeTicketOfferTest, ATakenTicketClosesTheOfferForEightHoursAndTheNextOpeningIsAnnouncedAgain) {
    std::vector<double> left;
    // Subscribed before the ticket is taken, so that the first value seen is the full cooldown of
    // 28,800 seconds.
    Offer().OnOfferCooldownTimerUpdated.Subscribe(RunOwner(), [&](auto span) { left.push_back(span.count()); });
    Offer().TakeOne();
    EXPECT_EQ(Tickets().SkipCount(), 1);
    EXPECT_EQ(FreeSkipItOfferService::UsedSkipItCount(), 1);
    EXPECT_FALSE(Offer().IsOfferActive());
    // Taking a ticket clears the mark, which lets the next opening be announced.
    EXPECT_FALSE(Preferences::HasKey(FreeSkipItOfferService::OfferReactivationPreventionKey));
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(left.front(), 8 * 3600, 0.1);
    EXPECT_THAT(_events.Of("attribution", "free_tickets_result"),
                testing::ElementsAre("free_tickets_result number=1 result=free value=1"));

    // Leaves 1.5 seconds of the cooldown. The first wait of 1.2 seconds ends 0.3 short of it and
    // the second about 0.9 past it.
    MoveClock(8 * Hour - Time::TicksPerSecond * 3 / 2);
    _player.Wait(1.2f);
    EXPECT_FALSE(Offer().IsOfferActive()) << "just short of eight hours, it is still closed";
    _player.Wait(1.2f);
    EXPECT_TRUE(Offer().IsOfferActive());
    // One announcement came at launch and one with this opening.
    EXPECT_EQ(_events.Count("free_tickets_Activated"), 2);
}

TEST_F(FreeTicketOfferTest, AnUnreadableStampOpensTheOfferAndAClockFarAheadKeepsItClosed) {
    // Text, an empty value and a negative number all count as no collection, so the player is not
    // shut out.
    for (const char* stamp : {"yesterday", "", "-5"}) {
        Preferences::SetString(FreeSkipItOfferService::LastCollectionTimeKey, stamp);
        Launch();
        EXPECT_TRUE(Offer().IsOfferActive()) << stamp;
    }
    // The largest 64-bit value. Adding the cooldown to it without a limit would wrap to the past
    // and open the offer.
    Preferences::SetString(FreeSkipItOfferService::LastCollectionTimeKey, "9223372036854775807");
    Launch();
    EXPECT_FALSE(Offer().IsOfferActive()) << "the end of the calendar plus the cooldown does not wrap";
}

TEST_F(FreeTicketOfferTest, WatchedToTheEndTheAdvertisementGivesThreeForOneCollection) {
    // The advertisement has to be ready before TakeMore can show it.
    LoadRewarded();
    Offer().TakeMore();
    ASSERT_TRUE(Sdk().IsShowing());
    _player.Wait(16);
    _player.Tap("AdClose");
    FinishShowing();
    EXPECT_EQ(Tickets().SkipCount(), 3);
    // The limit counts collections and not tickets, so three tickets add only one.
    EXPECT_EQ(FreeSkipItOfferService::UsedSkipItCount(), 1);
    EXPECT_FALSE(Offer().IsOfferActive());
}

TEST_F(FreeTicketOfferTest, AtTheLimitOfCollectionsThePanelFadesAwayWheneverItIsShown) {
    // Written before the restart, so that the service starts with the limit already reached.
    Preferences::SetInt(FreeSkipItOfferService::UsedCountKey, FreeSkipItOfferService::OfferActivationsToDisableLimit);
    Launch();
    EXPECT_TRUE(Offer().IsOfferDisabled());
    Choose("SkipitCounter");
    const FreeSkipitOffer& panel = Find<FreeSkipitOffer>();
    _player.Wait(1);
    EXPECT_EQ(panel._rootCanvasGroup->Alpha, 0);
    EXPECT_EQ(panel.GetNode().LocalScale().x, 0);
    Choose("CloseButton");
    // Hiding the panel undoes the fade, so the next showing starts from full opacity and has to
    // fade again, which the last check confirms.
    EXPECT_EQ(panel._rootCanvasGroup->Alpha, 1) << "hidden, it is whole again";
    Choose("SkipitCounter");
    _player.Wait(1);
    EXPECT_EQ(panel.GetNode().LocalScale().x, 0);
}

}  // namespace
}  // namespace plonx
