#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

/// The longest answer that a request takes unless it asks for less.
inline constexpr std::size_t DefaultHttpBodyLimit = std::size_t{256} * 1024 * 1024;

/// A header, or a field of a form.
struct HttpField {
    std::string Name;
    std::string Value;
};

/// One part of a multipart form: a text field, or a file if it has a file name.
struct HttpPart {
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

/// What to send. Of `Body`, `Form` and `Parts` give at most one; a GET sends none.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    /// Must begin with http:// or https://.
    std::string Url;
    std::vector<HttpField> Headers;
    /// Sent as it is: name its type in a "Content-Type" header.
    std::string Body;
    /// Sent URL-encoded.
    std::vector<HttpField> Form;
    std::vector<HttpPart> Parts;
    /// The request fails when it cannot connect, or nothing moves, for this many seconds.
    int TimeoutSeconds = 30;
    /// A longer answer fails the request. At most `Http::MaxBodySize`.
    std::size_t MaxBodySize = DefaultHttpBodyLimit;
};

/// A request that got no answer, or an answer that its caller takes for a failure. It never quotes the address or a
/// header, which may hold secrets.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& message, int status = 0) : std::runtime_error(message), Status(status) {}

    /// 0 if there was no answer.
    int Status;
};

/// The answer, after any redirects.
struct HttpResponse {
    int Status = 0;
    std::vector<HttpField> Headers;
    std::string Body;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
    /// Throws HttpError unless the status is one of success.
    void RequireSuccess() const;
    /// The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// HTTP and HTTPS, advanced by the frame loop. Certificates are checked, and redirects lead to these two schemes only.
class Http {
public:
    /// A longer answer fails its request.
    static constexpr std::size_t MaxBodySize = DefaultHttpBodyLimit;

    /// Gives any answer, whatever its status, and fails with HttpError if there is none. The request belongs to the
    /// run: it goes on without its caller unless the token is cancelled.
    static Task<HttpResponse> Send(const HttpRequest& request, CancellationToken token = {});

    /// The same, holding up the frame until the answer is there.
    static HttpResponse SendAndWait(const HttpRequest& request);

    /// Percent-encodes a value for a path or a query.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
