#pragma once

#include <string_view>

namespace plonx {

/// The settings that hold the addresses of the game's community pages.
struct CommunityLinks {
    static constexpr std::string_view Invite = "CommunityInviteAddress";
    static constexpr std::string_view Videos = "VideoChannelAddress";
    static constexpr std::string_view ShortVideos = "ShortVideoChannelAddress";

    static bool IsSet(std::string_view setting);
    static bool AreAllSet();
    /// Opens the address of one of these settings in the browser.
    static void Open(std::string_view setting);
};

}  // namespace plonx
