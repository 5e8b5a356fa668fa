#pragma once

#include <string>
#include <string_view>

namespace plonx {

/// The game server's addresses and the keys of the links that concern mods. The roots are settings, empty by default:
/// with `ServerRoot` empty, no request of the mod store leaves the machine.
struct NetworkConsts {
    /// Scheme and host of the game server, without a trailing slash.
    static std::string ServerRoot();
    /// The game's own link address: where the login comes back to, and what a shared mod points at.
    static std::string DeeplinkRoot();

    static constexpr std::string_view BundleLinkKey = "bundle";
    static constexpr std::string_view ScreenLinkKey = "screen";
    static constexpr std::string_view PresetLinkKey = "preset";
    static constexpr std::string_view AuthLinkKey = "code";

    static constexpr std::string_view GetModPageItems = "/api/modifications";
    static constexpr std::string_view GetMyModPageItems = "/api/modifications/mine";
    static constexpr std::string_view GetModInfo = "/api/modifications/";
    static constexpr std::string_view HighlightedModInfo = "dashboard";
    static constexpr std::string_view GetModFile = "/install";
    static constexpr std::string_view UpdateMod = "/revisions";
    static constexpr std::string_view RestoreMod = "/publish";
    static constexpr std::string_view GetPicture = "/api/medias/";
    static constexpr std::string_view SignIn = "/api/auth/sign-in";
    static constexpr std::string_view RefreshToken = "/api/auth/refresh";
    static constexpr std::string_view DeleteProfile = "/api/players/me";

    /// The address of a file in the program's packaged folder, which the requests read from disk.
    static std::string PackagedAddress(std::string_view fileName);
};

}  // namespace plonx
