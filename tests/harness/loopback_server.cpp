/*
 * Serves canned HTTP replies over a loopback TCP socket from one background thread. The
 * constructor binds and listens before it starts the thread, so Url can be used as soon as it
 * returns. Serve takes connections one after another, and the mutex guards the request list that
 * it shares with callers of Requests. The destructor shuts the listener down to unblock accept,
 * joins the thread, and closes the socket last.
 */
#include "harness/loopback_server.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

bool IsComplete(const std::string& request) {
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t head = request.find(EndOfHead);
    if (head == std::string::npos) {
        return false;
    }
    const std::size_t header = request.find(LengthHeader);
    // Without the header, `find` gives npos, which is not below `head`, so the length is 0; a
    // match inside the body is ignored too. With `head` at 40 and a length of 5, the request is
    // complete at 40 + 4 + 5 = 49 bytes.
    const std::size_t length = header < head ? std::stoul(request.substr(header + LengthHeader.size())) : 0;
    return request.size() >= head + EndOfHead.size() + length;
}

std::string ReadRequest(int connection) {
    std::string request;
    std::array<char, 4096> chunk{};
    while (!IsComplete(request)) {
        const ssize_t count = ::read(connection, chunk.data(), chunk.size());
        // Zero means that the client closed its side and a negative count is an error; what has
        // arrived so far is returned.
        if (count <= 0) {
            break;
        }
        request.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::vector<Answer> answers) : _listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, which getsockname then writes back
    // into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(_listener, generic, size) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this, answers = std::move(answers)] { Serve(answers); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(_listener, SHUT_RDWR);
    _thread.join();
    ::close(_listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve(const std::vector<Answer>& answers) {
    for (const Answer& answer : answers) {
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        std::string request = ReadRequest(connection);
        {
            // The request is recorded before the answer is sent, so a client that has its answer
            // will find its request in Requests.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(std::move(request));
        }
        // Extra headers bring their own line ends, so the last CR LF before the body is the blank
        // line that closes the head, even when there are none.
        const std::string text = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                             answer.Status, answer.Body.size(), answer.Headers, answer.Body);
        ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
}

}  // namespace engine
