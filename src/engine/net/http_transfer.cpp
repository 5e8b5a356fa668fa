/*
 * Sets up one libcurl handle from a request and gathers its answer. The constructor refuses a bad
 * address, then sets limits, headers and content, after which the request is no longer needed.
 * While the transfer runs, Receive appends to `_received`; TakeResponse then moves that text out,
 * so it is called once. The library keeps pointers to this object, the header list, the parts and
 * `_sent`, so these must stay in place as long as the handle.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* AllowedSchemes = "http,https";
constexpr long MaxRedirects = 10;

/// Whether the text could end its line early and add a header or a request of its own.
bool BreaksLine(std::string_view text) {
    // The length is given because the literal holds a zero character, at which the view would
    // otherwise end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string UrlEncoded(const std::vector<HttpField>& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // The fields a = "x y" and b = "1&2" give "a=x%20y&b=1%262". After the first field the
        // text holds at least its "=", so the separator comes even if that field was empty.
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return text;
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request)
    : _headers(nullptr, &curl_slist_free_all),
      _parts(nullptr, &curl_mime_free),
      _handle(curl_easy_init(), &curl_easy_cleanup) {
    if (!(request.Url.starts_with("http://") || request.Url.starts_with("https://")) || BreaksLine(request.Url)) {
        throw HttpError("The address of a request is not an http or https address");
    }
    if (!_handle) {
        throw HttpError("The HTTP library could not start");
    }
    curl_easy_setopt(LibraryHandle(), CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(LibraryHandle(), CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(LibraryHandle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(LibraryHandle(), CURLOPT_ACCEPT_ENCODING, "");
    SetLimits(request);
    SetHeaders(request);
    SetContent(request);
}

HttpResponse HttpTransfer::TakeResponse(int resultCode) {
    if (resultCode != CURLE_OK) {
        throw HttpError(fmt::format("A request failed: {}", curl_easy_strerror(static_cast<CURLcode>(resultCode))));
    }
    long status = 0;
    curl_easy_getinfo(LibraryHandle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(_received)};

    // After redirects the library holds the headers of several answers, and -1 picks those of the
    // last.
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(LibraryHandle(), CURLH_HEADER, LastRequest, header)) != nullptr) {
        response.Headers.push_back({header->name, header->value});
    }
    return response;
}

void HttpTransfer::SetLimits(const HttpRequest& request) {
    CURL* handle = LibraryHandle();
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, AllowedSchemes);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, AllowedSchemes);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.TimeoutSeconds});
    // Less than 1 byte a second throughout the timeout ends the transfer, so a slow answer that
    // keeps moving may take longer than that in all. A timeout of 0 turns this check off.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.TimeoutSeconds});
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A server of this machine is reached directly, whatever proxy the environment names.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    _maxBodySize = std::min(request.MaxBodySize, Http::MaxBodySize);
    // Otherwise giving a request up would wait for its name look-up, in the middle of a frame.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::SetHeaders(const HttpRequest& request) {
    const auto append = [this](const std::string& line) {
        // Appending to a list returns the same head, so the pointer is released first; otherwise
        // reset would free the very list that it is given.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : request.Headers) {
        if (BreaksLine(name) || BreaksLine(value)) {
            throw HttpError("A header of a request holds a line break");
        }
        // The library takes "Name:" as an order to leave the header out, and "Name;" as an empty one.
        append(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
    }
    // Leaves out the header with which the library would ask the server's consent to a larger
    // body, and wait for it before sending.
    append("Expect:");
    curl_easy_setopt(LibraryHandle(), CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::SetContent(const HttpRequest& request) {
    if (request.Method == HttpMethod::Get) {
        return;
    }
    // Kept in a member because the library does not copy this content. A form wins over a body,
    // and parts win over both.
    _sent = request.Form.empty() ? request.Body : UrlEncoded(request.Form);
    if (!request.Parts.empty()) {
        SetParts(request.Parts);
    } else if (request.Method != HttpMethod::Delete || !_sent.empty()) {
        // The size is given so that the content may hold zero characters. A POST or PUT without
        // content still comes here and sends a length of 0, while an empty DELETE sends no body.
        curl_easy_setopt(LibraryHandle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_sent.size()));
        curl_easy_setopt(LibraryHandle(), CURLOPT_POSTFIELDS, _sent.data());
    }
    if (request.Method != HttpMethod::Post) {
        curl_easy_setopt(LibraryHandle(), CURLOPT_CUSTOMREQUEST, request.Method == HttpMethod::Put ? "PUT" : "DELETE");
        // The method survives a redirect, so the content must too: an empty PUT would erase its target.
        curl_easy_setopt(LibraryHandle(), CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
    }
}

void HttpTransfer::SetParts(const std::vector<HttpPart>& parts) {
    _parts.reset(curl_mime_init(LibraryHandle()));
    for (const HttpPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(_parts.get());
        curl_mime_name(added, part.Name.c_str());
        curl_mime_data(added, part.Content.data(), part.Content.size());
        if (!part.FileName.empty()) {
            curl_mime_filename(added, part.FileName.c_str());
        }
        if (!part.ContentType.empty()) {
            curl_mime_type(added, part.ContentType.c_str());
        }
    }
    curl_easy_setopt(LibraryHandle(), CURLOPT_MIMEPOST, _parts.get());
}

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    std::string& received = self._received;
    const std::size_t length = size * count;
    // Taking fewer bytes than offered makes the library fail the transfer, which TakeResponse
    // reports as an HttpError. With a limit of 1000 and 900 bytes received, a block of 100 is
    // taken and one of 200 is refused.
    if (received.size() + length > self._maxBodySize) {
        return 0;
    }
    received.append(data, length);
    return length;
}

}  // namespace engine
