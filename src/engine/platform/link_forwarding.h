#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Hands a link that starts the program to the game already running on the same data folder, over a Unix socket
/// that only the user can reach, and takes such links in the running game. A link is never logged.
class LinkForwarding {
public:
    static constexpr std::size_t MaxLinkSize = 4096;
    /// A peer that sends nothing for this long is dropped.
    static constexpr std::chrono::milliseconds SilenceLimit{1000};

    /// The socket of a data folder: in $XDG_RUNTIME_DIR, else in a folder of ours in the temporary folder that only
    /// the user may enter. Empty when there is no such place.
    static std::filesystem::path SocketPath(const std::filesystem::path& dataFolder);
    /// Gives the link to the game that listens there. False when none takes it.
    static bool Forward(const std::filesystem::path& socket, std::string_view link);

    /// Listens on the socket for links of the scheme. If it cannot, it logs why and takes nothing.
    LinkForwarding(std::filesystem::path socket, std::string scheme);
    ~LinkForwarding();
    LinkForwarding(const LinkForwarding&) = delete;
    LinkForwarding& operator=(const LinkForwarding&) = delete;

    bool IsListening() const { return _listener >= 0; }
    /// Takes what peers have sent, and raises `Platform::OnLinkActivated` for each good link. Never blocks.
    void Poll();

private:
    struct Peer {
        int Socket = -1;
        std::string Received;
        std::chrono::steady_clock::time_point LastHeard;
    };

    void Accept();
    /// False once the peer is done with, well or not.
    bool Read(Peer& peer);
    bool IsGoodLink(std::string_view link) const;

    std::filesystem::path _socket;
    std::string _scheme;
    int _listener = -1;
    std::vector<Peer> _peers;
};

}  // namespace engine
