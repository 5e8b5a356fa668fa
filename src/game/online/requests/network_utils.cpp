#include "game/online/requests/network_utils.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace plonx {
namespace {

/// Enough of a body to tell one failure from another, and too little to hold much of a secret.
constexpr std::size_t QuotedBodyLength = 200;
constexpr std::string_view FileScheme = "file://";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which bytes from 0x80 up would be in a signed char.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

/// 127.x.y.z written as four numbers, so that a name such as "127.0.0.1.example.com" does not pass.
bool IsLoopbackAddress(std::string_view host) {
    if (!host.starts_with("127.") || std::ranges::count(host, '.') != 3) {
        return false;
    }
    // Three dots alone would let "127.0..1" or "127.0.0." through, so empty parts are refused
    // here.
    return std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
           !host.ends_with('.') && host.find("..") == std::string_view::npos;
}

bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "[::1]" || IsLoopbackAddress(host);
}

/// The host of an address, without its port.
std::string_view HostOf(std::string_view address) {
    const std::size_t start = address.find("://");
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view rest = address.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.starts_with('[')) {
        // An IPv6 host holds colons, so it is cut after its bracket: "[::1]:8080" gives "[::1]".
        // Without a closing bracket, `npos + 1` wraps to 0 and the host comes out empty, which
        // `IsAllowedAddress` refuses.
        return rest.substr(0, rest.find(']') + 1);
    }
    return rest.substr(0, rest.find(':'));
}

/// Latin-1 is the only other character set that a server of ours names; everything else is taken for UTF-8.
std::string DecodedBody(const engine::HttpResponse& response) {
    // A missing header reads as empty text, so the body is then returned unchanged.
    const std::string contentType = Lowered(response.Header("content-type").value_or(""));
    if (contentType.find("charset=iso-8859-1") == std::string::npos &&
        contentType.find("charset=latin1") == std::string::npos) {
        return response.Body;
    }
    std::string text;
    text.reserve(response.Body.size());
    for (const unsigned char c : response.Body) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Latin-1 codes equal the first 256 Unicode code points, so each high byte becomes two
            // UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

engine::HttpRequest Prepared(engine::HttpMethod method, std::string address) {
    return {.Method = method, .Url = std::move(address), .MaxBodySize = NetworkUtils::MaxAnswerSize};
}

std::string ReadPackaged(std::string_view address) {
    const std::optional<std::string> content = engine::ReadFile(std::string(address.substr(FileScheme.size())));
    if (!content) {
        // Status 404 rather than 0, so `IsTransferFailure` is false for a missing file.
        throw RequestError(404, "A packaged file is missing", {});
    }
    return *content;
}

}  // namespace

// The base is initialised first, so the message is formatted while both strings are still whole;
// the members take them by move afterwards.
RequestError::RequestError(int status, std::string clientError, std::string body)
    : HttpError(fmt::format("A game-server request failed ({}): {}{}{}", status, clientError, body.empty() ? "" : ": ",
                            body.substr(0, QuotedBodyLength)),
                status),
      _clientError(std::move(clientError)),
      _body(std::move(body)) {}

bool NetworkUtils::IsBlank(std::string_view token) {
    // An empty token counts as blank too, as `all_of` holds for an empty range.
    return std::ranges::all_of(token, [](unsigned char c) { return std::isspace(c); });
}

bool NetworkUtils::IsAllowedAddress(std::string_view address) {
    if (address.starts_with("https://")) {
        return !HostOf(address).empty();
    }
    return address.starts_with("http://") && IsLoopbackHost(HostOf(address));
}

std::string NetworkUtils::Segment(std::string_view value) {
    // Dots are unreserved and escaping would leave them alone, so "." and ".." have to be refused
    // by hand.
    if (value.empty() || value == "." || value == "..") {
        throw RequestError(0, "An id that cannot be a part of an address", {});
    }
    return engine::Http::Escape(value);
}

Task<engine::HttpResponse> NetworkUtils::Send(Owner, engine::HttpRequest request, std::string token) {
    // Checked before the token is attached or anything is sent. The log line leaves the address
    // out.
    if (!IsAllowedAddress(request.Url)) {
        Log::Warning("A game-server request was not sent: its address is neither https nor this machine");
        throw RequestError(0, "The game server's address is neither https nor this machine", {});
    }
    if (!IsBlank(token)) {
        request.Headers.push_back({"authorization", "Bearer " + token});
    }
    engine::HttpResponse response;
    try {
        response = co_await engine::Http::Send(request);
    } catch (const RequestError&) {
        throw;
    } catch (const engine::HttpError& error) {
        // Status 0 marks a request that got no answer, which `IsTransferFailure` tests for.
        throw RequestError(0, error.what(), {});
    }
    // Any status below 400 goes back to the caller as it is. The body of a failure moves into the
    // error, where `Body()` gives it in full.
    if (response.Status >= 400) {
        throw RequestError(response.Status, fmt::format("HTTP status {}", response.Status), std::move(response.Body));
    }
    co_return response;
}

Task<std::string> NetworkUtils::RequestRaw(Owner owner, std::string address, std::string token) {
    // Must precede `Send`, whose address check refuses the "file" scheme.
    if (address.starts_with(FileScheme)) {
        co_return ReadPackaged(address);
    }
    const engine::HttpResponse response =
        co_await Send(owner, Prepared(engine::HttpMethod::Get, std::move(address)), std::move(token));
    co_return DecodedBody(response);
}

Task<std::vector<std::uint8_t>> NetworkUtils::RequestFile(Owner owner, std::string address, std::string token) {
    std::string body;
    if (address.starts_with(FileScheme)) {
        body = ReadPackaged(address);
    } else {
        // Takes the raw body without `DecodedBody`, which would alter the bytes of a binary file
        // served as Latin-1.
        body = (co_await Send(owner, Prepared(engine::HttpMethod::Get, std::move(address)), std::move(token))).Body;
    }
    co_return std::vector<std::uint8_t>(body.begin(), body.end());
}

Task<std::string> NetworkUtils::DeleteRequest(Owner owner, std::string address, std::string token) {
    // Awaited although the answer is dropped, so that a failure still reaches the caller.
    co_await Send(owner, Prepared(engine::HttpMethod::Delete, std::move(address)), std::move(token));
    co_return std::string();
}

void NetworkUtils::Share(const std::string& text) {
    engine::Platform::SetClipboard(text);
}

}  // namespace plonx
