#pragma once

#include <memory>
#include <string>

#include "engine/net/http.h"

struct curl_mime;
struct curl_slist;

namespace engine {

/// One request as the HTTP library holds it, and the answer as it comes in. Used by Http only.
class HttpTransfer {
public:
    /// Throws HttpError for a request that must not be sent.
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* LibraryHandle() const { return _handle.get(); }

    /// The answer of a transfer that has ended with this code of the library. Throws HttpError if there is none.
    HttpResponse TakeResponse(int resultCode);

private:
    void SetLimits(const HttpRequest& request);
    void SetHeaders(const HttpRequest& request);
    void SetContent(const HttpRequest& request);
    void SetParts(const std::vector<HttpPart>& parts);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    std::string _sent;
    std::string _received;
    std::size_t _maxBodySize = Http::MaxBodySize;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> _parts;
    /// Last, so that it goes before what it points to.
    std::unique_ptr<void, void (*)(void*)> _handle;
};

}  // namespace engine
