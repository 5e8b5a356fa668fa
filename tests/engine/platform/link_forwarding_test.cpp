/*
 * Exercises LinkForwarding from both ends of a Unix socket whose path depends on the data folder.
 * Forward sends a link as a second process would, the listener takes it in when Poll is called,
 * and accepted links come out through Platform::OnLinkActivated, which the fixture collects in
 * Links. The second test connects with a raw socket to play a peer that stops halfway.
 */
#include <cstring>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/link_forwarding.h"
#include "engine/platform/platform.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

class LinkForwardingTest : public testing::Test {
protected:
    LinkForwardingTest() {
        Platform::OnLinkActivated().Subscribe(&Receiver, [this](const std::string& link) { Links.push_back(link); });
    }

    // Declared first so that the runtime exists before Socket is worked out from the data folder.
    Runtime Run;
    std::filesystem::path Socket = LinkForwarding::SocketPath(Storage::DataFolder());
    std::vector<std::string> Links;
    Object Receiver;
};

TEST_F(LinkForwardingTest, ALinkReachesTheGameOfTheSameFolderOnly) {
    ASSERT_FALSE(Socket.empty());
    // Nobody listens yet, so forwarding has to report failure.
    EXPECT_FALSE(LinkForwarding::Forward(Socket, "plonx://open?bundle=1"));
    EXPECT_NE(LinkForwarding::SocketPath(Storage::DataFolder() / "other"), Socket);
    {
        LinkForwarding links(Socket, "plonx");
        ASSERT_TRUE(links.IsListening());
        struct stat info{};
        ASSERT_EQ(::stat(Socket.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        EXPECT_TRUE(LinkForwarding::Forward(Socket, "plonx://open?code=c1&state=s1"));
        EXPECT_TRUE(LinkForwarding::Forward(Socket, "plonx://open?bundle=7"));
        // Forward has already succeeded for both links, but they reach the subscriber only here,
        // in the order they were sent.
        links.Poll();
        EXPECT_EQ(Links, (std::vector<std::string>{"plonx://open?code=c1&state=s1", "plonx://open?bundle=7"}));

        const LogCapture log;
        // In turn: another scheme, a trailing newline, a link eight characters over the limit, the
        // scheme without its separator, and nothing at all. Each must add one line to the log, and
        // two carry a code that must not appear there.
        const std::string refused[] = {"https://example.com/?code=c2", "plonx://open?code=c3\n",
                                       "plonx://" + std::string(LinkForwarding::MaxLinkSize, 'a'), "plonx", ""};
        for (const std::string& link : refused) {
            LinkForwarding::Forward(Socket, link);
        }
        links.Poll();
        EXPECT_EQ(Links.size(), 2u);
        EXPECT_EQ(log.Count("A forwarded link was refused"), 5);
        EXPECT_FALSE(log.Contains("code="));
    }
    // A game that has ended takes nothing, and the next one listens in its place.
    EXPECT_FALSE(LinkForwarding::Forward(Socket, "plonx://open"));
    // The first listener was destroyed with its block, so the same path must be free to listen on
    // again.
    LinkForwarding next(Socket, "plonx");
    EXPECT_TRUE(next.IsListening());
}

TEST_F(LinkForwardingTest, APeerThatSaysNothingIsDropped) {
    LinkForwarding links(Socket, "plonx");
    sockaddr_un address{.sun_family = AF_UNIX};
    // The initialiser zeroed the rest of the address, so copying one byte less than its size keeps
    // the path terminated.
    std::strncpy(address.sun_path, Socket.c_str(), sizeof(address.sun_path) - 1);
    const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Only the start of a link is sent and the socket stays open, so the listener sees neither a
    // whole link nor an end.
    ASSERT_EQ(::send(peer, "plonx:", 6, 0), 6);
    // The first Poll lets the listener take up the peer; the second, past the silence limit, must
    // drop it.
    links.Poll();
    std::this_thread::sleep_for(LinkForwarding::SilenceLimit + std::chrono::milliseconds(100));
    links.Poll();
    char byte = 0;
    // The game has hung up: the peer reads the end.
    EXPECT_EQ(::recv(peer, &byte, 1, 0), 0);
    ::close(peer);
    EXPECT_TRUE(Links.empty());
}

}  // namespace
}  // namespace engine
