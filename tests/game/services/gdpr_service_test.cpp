/*
 * Tests the consent service as a component on the persistent scene, created anew each time the
 * simulated player starts. The tests accept or refuse, change the window focus, let game time pass
 * or answer the country lookup from a local server, and then read the service's state and the
 * recorded events.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_file.h"
#include "game/services/consent/gdpr_service.h"
#include "harness/loopback_server.h"
#include "support/player.h"
#include "support/recorded_analytics.h"

namespace plonx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GdprServiceTest : public testing::Test {
protected:
    // Runs on each player start, so service points to a new component after a restart. The address
    // is overridden before the component is added, which lets a test choose the server by setting
    // the field and restarting.
    void StartService() {
        events.Install();
        SettingsFile::Override("GeolocationAddress", geolocationAddress);
        service = Scenes::Persistent().AddRoot("GDPRService").AddComponent<GDPRService>();
    }

    std::string geolocationAddress;
    RecordedAnalytics events;
    Ref<GDPRService> service;
    // Declared last, because its start callback uses the members above.
    Player player{{.Start = [this] { StartService(); }}};
};

TEST_F(GdprServiceTest, ReportsTheFocusThatTheWindowHadAlreadyAndEachChange) {
    service->GdprAccpted();
    player.RunFrames(3);
    // The window had focus before consent was given and no change follows, so the service must
    // report the present state by itself.
    EXPECT_EQ(events.Count("session_start"), 1);

    Platform::SetFocus(false);
    EXPECT_THAT(events.Of("design", "session"), ElementsAre("session_start", "session_end"));
    EXPECT_THAT(events.Of("vmr", "focus"), ElementsAre("focus_lost st1=focus"));
    Platform::SetFocus(true);
    player.RunFrames(2);
    EXPECT_EQ(events.Count("app_run"), 2);
    // Regaining focus counts as another run of the app, but the first step is reported once.
    EXPECT_EQ(events.Count("step step=001"), 1);
}

TEST_F(GdprServiceTest, RefusalOfPersonalAdsOutlastsARestart) {
    player.RunFrames(3);
    EXPECT_THAT(events.Of("vmr", "tou_accepted"), IsEmpty());
    service->GdprAccpted();
    player.RunFrames(2);
    EXPECT_TRUE(service->PersonalAds());
    EXPECT_EQ(events.Of("vmr", "tou_accepted").size(), 2u);

    service->SetPersonalAds(false);
    player.Restart();
    // The recorder keeps events across the restart, so they are cleared to leave those of the new
    // service.
    events.Clear();
    player.RunFrames(3);
    EXPECT_TRUE(service->PrivacyAccepted());
    EXPECT_FALSE(service->PersonalAds());
    EXPECT_THAT(events.Of("vmr", "ad_"), ElementsAre("ad_constent_change st1=launch st2=true"));
}

TEST_F(GdprServiceTest, ReportsTheFrameRateInGameTime) {
    service->_fpsInterval = 1;
    player.Wait(1.5f);
    Time::SetScale(0);
    player.Wait(2);

    // With an interval of 1, the 1.5 seconds give one report. The two seconds at time scale 0 add
    // none, which real time would have done.
    EXPECT_THAT(events.Of("vmr", "fps"), ElementsAre("fps st1=system value=120"));
}

TEST_F(GdprServiceTest, CountryLookupEndsHoweverItGoes) {
    EXPECT_TRUE(service->IsCountryDetectedionFinished());
    EXPECT_TRUE(service->IsUsa());

    // A readable answer decides the country, and one without a country counts as not USA. When the
    // body cannot be parsed or the status is an error, the starting value of true stays, even
    // though the 503 answer names Poland.
    const struct {
        LoopbackServer::Answer Answer;
        const char* Result;
        bool IsUsa;
    } cases[] = {
        {{.Body = R"({"country":"United States"})"}, "Success", true},
        {{.Body = R"({"country":"Poland"})"}, "Success", false},
        {{.Body = "{}"}, "Success", false},
        {{.Body = "<html>"}, "DataProcessingError", true},
        {{.Status = 503, .Body = R"({"country":"Poland"})"}, "ProtocolError", true},
    };
    for (const auto& [answer, result, isUsa] : cases) {
        SCOPED_TRACE(answer.Body);
        const LoopbackServer server({answer});
        const LogCapture log;
        geolocationAddress = server.Url("/");
        player.Restart();
        player.WaitUntil([this] { return service->IsCountryDetectedionFinished(); }, 600);

        // Exactly one request is expected, so a failed lookup is not repeated. The space after the
        // path ends it in the request line, so nothing may follow json/.
        EXPECT_THAT(server.Requests(), ElementsAre(testing::StartsWith("GET /json/ ")));
        EXPECT_TRUE(log.Contains(fmt::format("Location result {}", result)));
        EXPECT_EQ(service->IsUsa(), isUsa);
    }
}

}  // namespace
}  // namespace plonx
