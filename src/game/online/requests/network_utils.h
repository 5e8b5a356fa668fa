#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "engine/storage/record_json.h"
#include "game/common/prelude.h"

namespace plonx {

/// A game-server request that brought no value: no answer, a status of 400 or more, or a body that could not be read.
/// Its message never quotes the address, the token or more than the start of the body.
class RequestError : public engine::HttpError {
public:
    RequestError(int status, std::string clientError, std::string body);

    /// The client's own account of the failure, or the status line.
    const std::string& ClientError() const { return _clientError; }
    const std::string& Body() const { return _body; }
    /// Whether the request got no answer at all, as against an answer that was a failure.
    bool IsTransferFailure() const { return Status == 0; }

private:
    std::string _clientError;
    std::string _body;
};

/// How the mod store talks to the game server, and reads the files packaged with the game. A token that is blank
/// sends no authorization; any other goes as "Bearer " and the token. Nothing is retried, and nothing logged here:
/// a failure is a `RequestError` at the caller's await.
class NetworkUtils {
public:
    /// The answers that the store reads are small: anything longer fails its request.
    static constexpr std::size_t MaxAnswerSize = std::size_t{64} * 1024 * 1024;

    /// The body as UTF-8 text. A "file://" address reads a file of the packaged folder.
    static Task<std::string> RequestRaw(Owner owner, std::string address, std::string token);
    /// The body's bytes, as they came.
    static Task<std::vector<std::uint8_t>> RequestFile(Owner owner, std::string address, std::string token);
    /// Gives the empty text on success, whatever the server answered.
    static Task<std::string> DeleteRequest(Owner owner, std::string address, std::string token);
    /// Sends a prepared request with the bearer, and gives the whole answer once it is a success.
    static Task<engine::HttpResponse> Send(Owner owner, engine::HttpRequest request, std::string token);

    /// A record of plain JSON, read from an answer sent without authorization. Absent members keep their defaults.
    template <class T>
    static Task<T> Request(Owner owner, std::string address) {
        const std::string body = co_await RequestRaw(owner, std::move(address), {});
        co_return engine::FromJson<T>(body, engine::PlainJson);
    }

    /// A desktop has no share sheet: the text goes to the clipboard.
    static void Share(const std::string& text);

    /// One path segment of an address: every byte but the unreserved ones is percent-encoded, so that an id can
    /// neither climb the path nor start a query. Throws `RequestError` for an empty segment, "." and "..".
    static std::string Segment(std::string_view value);
    /// Whether requests may go to this address: https, or http to this machine. An empty address is refused.
    static bool IsAllowedAddress(std::string_view address);
    /// Whether the token is made of white space only.
    static bool IsBlank(std::string_view token);
};

}  // namespace plonx
