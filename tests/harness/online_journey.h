#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/simulated_device.h"
#include "engine/storage/settings_file.h"
#include "game_server_stand_in.h"
#include "harness/game_journey.h"

namespace plonx {

/// The whole game against our own game server and chat service on this machine.
class OnlineJourney : public GameJourney {
protected:
    OnlineJourney() {
        _player.SetRealTimeFloor(std::chrono::seconds(60));
        // A test that assigns its own `_prepare` replaces these overrides, so it must call the old
        // function as well to keep them.
        _prepare = [this] {
            for (const char* address : {"ServerRoot", "ChatServiceAddress", "ChatAvatarAddress"}) {
                SettingsFile::Override(address, _server.Address());
            }
            SettingsFile::Override("ChatClientId", "plonx-standin");
            SettingsFile::Override("ChatClientSecret", "standin-secret");
            SettingsFile::Override("DeeplinkRoot", "plonx://open");
        };
    }

    void OpenProfile() {
        Choose("ProfileToggle");
        Choose("Profile");
    }

    /// The player presses LOGIN in the profile, logs in on the page that opens, and the browser sends the link back.
    void LogIn() {
        // Comparing with the count from before the tap lets LogIn work again later in a run: with
        // 2 pages opened earlier, there must now be 3. A failed ASSERT leaves only this function,
        // not the test that called it.
        const std::size_t opened = _player.Device().OpenedAddresses.size();
        Choose("LoginButton");
        ASSERT_EQ(_player.Device().OpenedAddresses.size(), opened + 1);
        const std::string link = _server.Browse(_player.Device().OpenedAddresses.back());
        ASSERT_TRUE(link.starts_with("plonx://open?")) << link;
        engine::Platform::OnLinkActivated().Fire(link);
        // Firing the link only begins the login; the LOGOUT text is taken as the sign that it went
        // through.
        _player.WaitUntil([] { return Shows("LOGOUT"); });
    }

    std::vector<StandInRequest> Received(std::string_view method, std::string_view path) const {
        std::vector<StandInRequest> matching;
        for (const StandInRequest& request : _server.Received()) {
            // Method and path must both match exactly; the copies keep the order of the server's
            // list.
            if (request.Method == method && request.Path == path) {
                matching.push_back(request);
            }
        }
        return matching;
    }

    int CountOf(std::string_view method, std::string_view path) const {
        return static_cast<int>(Received(method, path).size());
    }

    GameServerStandIn _server{{}};
};

}  // namespace plonx
