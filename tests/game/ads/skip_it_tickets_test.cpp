/*
 * Covers the ticket balance and the label that shows it. The provider keeps the balance enciphered
 * in the preferences and raises an event on each change; the counter hears of it and walks its
 * number to the new balance one step at a time. Making a new provider stands for a restart, as it
 * reads the stored balance again. The counter tests drive frames by hand, because the steps are
 * timed by game time.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/ads/tickets/skipit_counter.h"
#include "game/common/utilities/secure_player_prefs.h"

namespace plonx {
namespace {

using testing::ElementsAre;

TEST(SkipItProvider, KeepsTheBalanceEncipheredAndReadsADamagedOneAsNone) {
    Runtime run;
    {
        SkipItProvider fresh;
        EXPECT_EQ(fresh.SkipCount(), 0);
        std::vector<int> raised;
        fresh.CountUpdated.Subscribe(RunOwner(), [&](int count) { raised.push_back(count); });
        fresh.AddSkipIt(3);
        fresh.UseSkipIt();
        EXPECT_THAT(raised, ElementsAre(3, 2));
        // The plain preference must not show the number, while reading the same key through the
        // enciphering layer gives it back.
        EXPECT_NE(Preferences::GetString("XN_BA"), "2");
        EXPECT_EQ(SecurePlayerPrefs::GetString("XN_BA"), "2");
    }
    EXPECT_EQ(SkipItProvider().SkipCount(), 2);

    SkipItProvider spender;
    spender.AddSkipIt(-5);
    // 2 less 5 is stored and read back as -3.
    EXPECT_EQ(SkipItProvider().SkipCount(), -3) << "the balance has no floor of its own";

    LogCapture log;
    for (const char* stored : {"not enciphered", ""}) {
        Preferences::SetString("XN_BA", stored);
        EXPECT_EQ(SkipItProvider().SkipCount(), 0) << stored;
    }
    // Properly enciphered this time, but not a number. The leading 12 is not picked out; the whole
    // text must read or the balance is 0.
    SecurePlayerPrefs::SetString("XN_BA", "12 tickets");
    EXPECT_EQ(SkipItProvider().SkipCount(), 0);
    EXPECT_TRUE(log.Contains("XN_BA"));

    SecurePlayerPrefs::SetString("XN_BA", "2147483647");
    SkipItProvider full;
    full.AddSkipIt(1);
    EXPECT_EQ(full.SkipCount(), 2147483647) << "a balance at the top of the range stays there";
}

class SkipitCounterTest : public testing::Test {
protected:
    // The provider has to be bound before a counter is injected, since the counter gets it from
    // the same container.
    SkipitCounterTest() {
        Scenes::Persistent().Services().Bind<SkipItProvider>();
        provider = &Scenes::Persistent().Services().Resolve<SkipItProvider>();
    }

    SkipitCounter& AddCounter() {
        Node& node = Scenes::Persistent().AddRoot("Counter");
        // Kept asleep until its label and its services are set, because the counter fills its
        // label at the moment it is enabled.
        node.SetActive(false);
        auto& counter = node.AddComponent<SkipitCounter>();
        counter._text = node.AddComponent<UiText>();
        Scenes::Persistent().Services().Inject(counter);
        node.SetActive(true);
        return counter;
    }

    /// What the label reads after each frame, without repeats.
    std::vector<std::string> Watch(const SkipitCounter& counter, float seconds) {
        std::vector<std::string> seen;
        // One turn for each frame of the default length, so 0.5 seconds of watching is the number
        // of frames that fit into it.
        for (float left = seconds; left > 0; left -= Runtime::DefaultFrameTime) {
            run.RunFrame();
            if (seen.empty() || seen.back() != counter._text->Text()) {
                seen.push_back(counter._text->Text());
            }
        }
        return seen;
    }

    Runtime run;
    SkipItProvider* provider = nullptr;
};

TEST_F(SkipitCounterTest, ShowsTheBalanceAtOnceWhenEnabledAndCountsOneStepAtATimeToANewOne) {
    provider->AddSkipIt(12);
    SkipitCounter& counter = AddCounter();
    EXPECT_EQ(counter._text->Text(), "00012");

    provider->AddSkipIt(-10);
    // Ten steps from 12 down to 2. The first is taken at once and the other nine need 0.05 seconds
    // each, 0.45 in all, which fits into the half second.
    EXPECT_THAT(Watch(counter, 0.5f),
                ElementsAre("00011", "00010", "00009", "00008", "00007", "00006", "00005", "00004", "00003", "00002"));
    provider->AddSkipIt(3);
    // From 2 towards 5: 3 at once and 4 after 0.05 seconds. Taking one away makes the balance 4,
    // which is already shown, so the label must not move again.
    run.RunFor(0.06f);
    EXPECT_EQ(counter.CurrentValue(), 4);
    provider->AddSkipIt(-1);
    EXPECT_THAT(Watch(counter, 0.3f), ElementsAre("00004")) << "from what it shows to the newest balance";
    // Five digits are a minimum width; longer numbers are not cut.
    EXPECT_EQ(SkipitCounter::Format(123456), "123456");
}

TEST_F(SkipitCounterTest, TakesAStepEveryTwentiethOfASecondOfGameTime) {
    SkipitCounter& counter = AddCounter();
    provider->AddSkipIt(3);
    EXPECT_EQ(counter._text->Text(), "00001");
    // 0.045 seconds is just short of a step and the next 0.01 takes it past 0.05.
    run.RunFor(0.045f);
    EXPECT_EQ(counter._text->Text(), "00001");
    run.RunFor(0.01f);
    EXPECT_EQ(counter._text->Text(), "00002");
    Time::SetScale(0);
    run.RunFor(1);
    EXPECT_EQ(counter._text->Text(), "00002");
}

}  // namespace
}  // namespace plonx
