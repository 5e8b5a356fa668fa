#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// An HTTP server on this machine that gives prepared answers, one to each request, and records what it was sent.
class LoopbackServer {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
        /// Whole lines, each ending in CR LF.
        std::string Headers;
    };

    explicit LoopbackServer(std::vector<Answer> answers);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const;

    /// The requests so far, byte for byte.
    std::vector<std::string> Requests() const;

private:
    void Serve(const std::vector<Answer>& answers);

    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace engine
