/*
 * Checks that two windows, each with its own ConnectionChecker, share one offline popup that
 * follows the network state of the simulated device. A change made through SetOnline is noticed
 * only when a frame runs.
 */
#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "game/online/connectivity/connection_checker.h"
#include "harness/ui_test.h"

namespace plonx {
namespace {

class ConnectionCheckerTest : public UiTest {
protected:
    ConnectionCheckerTest() {
        Popup.GetNode().SetActive(false);
        Popup._okButton = Root.AddChild("Ok").AddComponent<UiButton>();
        // The links go both ways: a checker needs the popup to show it, and the popup needs its
        // windows to close them.
        for (ConnectionChecker* window : {&Store, &Profile}) {
            window->_offlinePopup = Popup;
            Popup._windows.emplace_back(window);
        }
        Run.RunFrame();
    }

    static void SetOnline(bool online) { Platform::Simulate().NetworkReachable = online; }

    OfflinePopup& Popup = Root.AddChild("Offline").AddComponent<OfflinePopup>();
    ConnectionChecker& Store = Root.AddChild("Store").AddComponent<ConnectionChecker>();
    ConnectionChecker& Profile = Root.AddChild("Profile").AddComponent<ConnectionChecker>();
};

TEST_F(ConnectionCheckerTest, ThePopupFollowsTheNetworkWithinAFrame) {
    EXPECT_FALSE(Popup.GetNode().IsActiveSelf());
    SetOnline(false);
    Run.RunFrame();
    EXPECT_TRUE(Popup.GetNode().IsActiveSelf());
    SetOnline(true);
    Run.RunFrame();
    EXPECT_FALSE(Popup.GetNode().IsActiveSelf());
}

TEST_F(ConnectionCheckerTest, OkClosesEveryWindowItStandsForEvenOnceTheNetworkIsBack) {
    SetOnline(false);
    Run.RunFrame();
    SetOnline(true);
    // No frame runs between the network's return and the click, so the popup is still open and OK
    // has to close the windows although the device is online again.
    Popup._okButton->OnClick.Fire();
    EXPECT_FALSE(Store.GetNode().IsActiveSelf());
    EXPECT_FALSE(Profile.GetNode().IsActiveSelf());
    EXPECT_FALSE(Popup.GetNode().IsActiveSelf());

    SetOnline(false);
    Run.RunFrames(2);
    EXPECT_FALSE(Popup.GetNode().IsActiveSelf()) << "A closed window has no checker running";
}

}  // namespace
}  // namespace plonx
