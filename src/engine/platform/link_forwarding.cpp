/*
 * Carries a link from a newly started program to the running game as a stream of bytes over a Unix
 * socket, where the end of the stream marks the end of the link. SocketPath hashes the data folder
 * into the socket's name, so both sides arrive at the same path. The sender connects, writes and
 * closes in Forward. The receiver is an object whose Poll must be called regularly, since it takes
 * what has arrived and does not wait for more. A peer stays in its list until the link is complete
 * or refused, the connection fails, or the peer falls silent.
 */
#include "engine/platform/link_forwarding.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

/// FNV-1a, so that every build of the game names a folder's socket alike.
std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

/// A folder that is ours alone, made if need be: a real folder, owned by the user, closed to everyone else.
bool IsPrivateFolder(const std::filesystem::path& folder) {
    // A folder that exists already is no failure here, as the checks below decide whether it will
    // do.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info{};
    // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR. The mask 077
    // covers every permission of the group and of others.
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

bool Address(const std::filesystem::path& socket, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // The path needs room for its closing zero: sun_path has 108 bytes on Linux, so 107 is the
    // longest that fits. An empty path is what SocketPath gives when there is no place.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool IsFromThisUser(int socket) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

}  // namespace

std::filesystem::path LinkForwarding::SocketPath(const std::filesystem::path& dataFolder) {
    std::error_code error;
    // Different spellings of one folder, such as "a/../b" and "b", must give the same hash. If the
    // path cannot be resolved, it is hashed as it was given.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, error);
    const std::string name = fmt::format("plonx-{:016x}.sock", StableHash((error ? dataFolder : folder).string()));
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        return std::filesystem::path(runtime) / name;
    }
    const std::filesystem::path ours =
        std::filesystem::temp_directory_path(error) / fmt::format("plonx-{}", ::getuid());
    return !error && IsPrivateFolder(ours) ? ours / name : std::filesystem::path();
}

bool LinkForwarding::Forward(const std::filesystem::path& socket, std::string_view link) {
    sockaddr_un address{};
    if (!Address(socket, address)) {
        return false;
    }
    const int peer = NewSocket();
    if (peer < 0) {
        return false;
    }
    bool sent = ::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // One send may take only part of the link, so the loop goes on from what is done. MSG_NOSIGNAL
    // turns a peer that has gone into a failed send instead of a SIGPIPE, which would end the
    // program.
    for (std::size_t done = 0; sent && done < link.size();) {
        const ssize_t written = ::send(peer, link.data() + done, link.size() - done, MSG_NOSIGNAL);
        sent = written > 0;
        done += sent ? static_cast<std::size_t>(written) : 0;
    }
    ::close(peer);
    // True means that the bytes were handed to the socket, not that the other game found the link
    // good.
    return sent;
}

// Forward must have been tried first: this unlinks whatever is at the path, so a game still
// listening there could no longer be reached.
LinkForwarding::LinkForwarding(std::filesystem::path socket, std::string scheme)
    : _socket(std::move(socket)), _scheme(std::move(scheme)) {
    sockaddr_un address{};
    if (!Address(_socket, address)) {
        Log::Warning("Links cannot reach this game while it runs: there is no private place for its socket");
        return;
    }
    _listener = NewSocket();
    // What is there is left by a game that has ended, since none answered.
    ::unlink(_socket.c_str());
    // Under this mask bind creates the socket with no access for others from the start. The mask
    // belongs to the whole process, so it is put back at once.
    const mode_t mask = ::umask(0177);
    const bool bound =
        _listener >= 0 && ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(mask);
    // The listener must not block, because Accept goes on until accept4 fails. Peers can connect
    // only after listen, when the permissions are already set.
    if (!bound || ::chmod(_socket.c_str(), 0600) != 0 || ::listen(_listener, 8) != 0 ||
        ::fcntl(_listener, F_SETFL, O_NONBLOCK) != 0) {
        Log::Warning("Links cannot reach this game while it runs: {}", std::strerror(errno));
        if (_listener >= 0) {
            ::close(_listener);
        }
        _listener = -1;
    }
}

LinkForwarding::~LinkForwarding() {
    for (const Peer& peer : _peers) {
        ::close(peer.Socket);
    }
    // An object that never got to listen leaves the path alone.
    if (_listener >= 0) {
        ::close(_listener);
        ::unlink(_socket.c_str());
    }
}

void LinkForwarding::Poll() {
    if (_listener < 0) {
        return;
    }
    Accept();
    std::erase_if(_peers, [this](Peer& peer) {
        if (Read(peer)) {
            return false;
        }
        ::close(peer.Socket);
        return true;
    });
}

void LinkForwarding::Accept() {
    for (;;) {
        // On Linux an accepted socket does not inherit the listener's flags, so they are given
        // again; Read relies on a socket that does not block.
        const int peer = ::accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            return;
        }
        if (!IsFromThisUser(peer)) {
            Log::Warning("A link from another user was refused");
            ::close(peer);
            continue;
        }
        _peers.push_back({.Socket = peer, .LastHeard = std::chrono::steady_clock::now()});
    }
}

bool LinkForwarding::Read(Peer& peer) {
    char buffer[1024];
    for (;;) {
        const ssize_t count = ::recv(peer.Socket, buffer, sizeof(buffer), 0);
        if (count > 0) {
            peer.Received.append(buffer, static_cast<std::size_t>(count));
            peer.LastHeard = std::chrono::steady_clock::now();
            // The check follows each append of at most 1024 bytes, so Received never grows beyond
            // 5120.
            if (peer.Received.size() > MaxLinkSize) {
                Log::Warning("A forwarded link was refused: it is longer than {} bytes", MaxLinkSize);
                return false;
            }
            continue;
        }
        // The peer has closed its side, and only now is the link whole and fit to be judged.
        if (count == 0) {
            if (IsGoodLink(peer.Received)) {
                Platform::OnLinkActivated().Fire(peer.Received);
            } else {
                Log::Warning("A forwarded link was refused: it is not a link of this game");
            }
            return false;
        }
        // Nothing more is waiting. The peer is kept for the next Poll unless its silence has
        // reached the limit.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return std::chrono::steady_clock::now() - peer.LastHeard < SilenceLimit;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

bool LinkForwarding::IsGoodLink(std::string_view link) const {
    // The length test comes first, so that the index of the colon is within the link. For a scheme
    // "abc", "abc:x" passes, while "abc" and "abcd:x" do not. Bytes from 0x80 up are let through.
    return link.size() > _scheme.size() && link.starts_with(_scheme) && link[_scheme.size()] == ':' &&
           std::ranges::none_of(link, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace engine
