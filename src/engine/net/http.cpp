/*
 * Sends HTTP requests through libcurl, either alongside the frames or in one blocking call. Send
 * hands a request to the pump, which at Phase::Begin moves the transfers on, takes the ended and
 * cancelled ones off its list and settles their tasks. SendAndWait does without the pump and runs
 * one transfer to its end on the spot. Either way HttpTransfer sets the request up and turns the
 * result code into a response or an HttpError.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <list>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/net/http_transfer.h"

namespace engine {
namespace {

/// The requests in flight, which share their connections.
class HttpPump final : public Object {
public:
    HttpPump() { Frame::On(Phase::Begin).Subscribe(this, &HttpPump::Advance); }

    ~HttpPump() override {
        // A handle must leave the multi handle before it is cleaned up. The members go only after
        // this body: first the list with its transfers, then `_multi`.
        for (const Pending& pending : _pending) {
            curl_multi_remove_handle(_multi.get(), pending.Transfer.LibraryHandle());
        }
    }

    /// Throws HttpError for a request that must not be sent.
    void Add(const HttpRequest& request, const CancellationToken& token, const Completion<HttpResponse>& outcome) {
        // The transfer gives the library its own address, so it is built in place in a list, whose
        // elements never move. If its constructor throws, the list stays as it was.
        const Pending& pending = _pending.emplace_back(request, token, outcome);
        curl_multi_add_handle(_multi.get(), pending.Transfer.LibraryHandle());
    }

private:
    struct Pending {
        Pending(const HttpRequest& request, CancellationToken token, Completion<HttpResponse> outcome)
            : Transfer(request), Token(std::move(token)), Outcome(std::move(outcome)) {}

        HttpTransfer Transfer;
        CancellationToken Token;
        Completion<HttpResponse> Outcome;
        std::optional<CURLcode> Result;
    };

    void Advance() {
        if (_pending.empty()) {
            return;
        }
        Transmit();
        // Taken off the list first, because a caller that resumes may send again.
        for (Pending& ended : TakeEnded()) {
            Settle(ended);
        }
    }

    void Transmit() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (Pending& pending : _pending) {
                if (message->msg == CURLMSG_DONE && pending.Transfer.LibraryHandle() == message->easy_handle) {
                    // Copied now, because the message does not outlive the handle's removal in
                    // TakeEnded.
                    pending.Result = message->data.result;
                }
            }
        }
    }

    std::list<Pending> TakeEnded() {
        std::list<Pending> ended;
        for (auto next = _pending.begin(); next != _pending.end();) {
            // Steps on before the splice, which carries this element and its iterator into the
            // other list.
            const auto pending = next++;
            if (pending->Result || pending->Token.IsCancelled()) {
                curl_multi_remove_handle(_multi.get(), pending->Transfer.LibraryHandle());
                ended.splice(ended.end(), _pending, pending);
            }
        }
        return ended;
    }

    static void Settle(Pending& ended) {
        // Cancellation wins even over an answer that has already arrived.
        if (!ended.Result || ended.Token.IsCancelled()) {
            ended.Outcome.Cancel();
            return;
        }
        try {
            ended.Outcome.Complete(ended.Transfer.TakeResponse(*ended.Result));
        } catch (const HttpError&) {
            ended.Outcome.Fail(std::current_exception());
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::list<Pending> _pending;
};

}  // namespace

void HttpResponse::RequireSuccess() const {
    if (!IsSuccess()) {
        throw HttpError(fmt::format("A request was answered with status {}", Status), Status);
    }
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpField& header : Headers) {
        if (EqualsIgnoringCase(header.Name, name)) {
            return header.Value;
        }
    }
    return std::nullopt;
}

Task<HttpResponse> Http::Send(const HttpRequest& request, CancellationToken token) {
    const Completion<HttpResponse> outcome;
    try {
        PerRun<HttpPump>().Add(request, token, outcome);
    } catch (const HttpError&) {
        // A refused request thus reaches the caller like a failed one, through the task.
        outcome.Fail(std::current_exception());
    }
    return outcome.AsTask();
}

HttpResponse Http::SendAndWait(const HttpRequest& request) {
    HttpTransfer transfer(request);
    return transfer.TakeResponse(curl_easy_perform(transfer.LibraryHandle()));
}

std::string Http::Escape(std::string_view text) {
    // For an empty text the length is 0, which makes the library measure the string itself, so it
    // needs a terminator that a view does not promise.
    const std::string terminated(text);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace engine
