/*
 * Sends real requests to small local servers and checks both the response and the raw text that
 * reached the server. Http::Send gives back a task; Finish takes it together with the runtime and
 * yields the response or throws. The servers are given their answers in advance and keep the
 * requests they received.
 */
#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "harness/finish.h"
#include "harness/loopback_server.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Http, SendsEachMethodAndKindOfContent) {
    struct Case {
        HttpRequest Request;
        std::vector<std::string> Sent;
    };
    // Pairs a request with fragments that must occur in the raw text received. The s suffix keeps
    // the zero bytes: without it the string made from "x\0y" would end after x. In the form case
    // &, = and é arrive as %26, %3D and %C3%A9.
    const Case cases[] = {
        {{.Headers = {{"authorization", "Bearer abc"}, {"X-Empty", ""}}},
         {"GET /a?b=1 ", "\r\nauthorization: Bearer abc\r\n", "\r\nX-Empty:\r\n"}},
        {{.Method = HttpMethod::Delete}, {"DELETE /a?b=1 "}},
        {{.Method = HttpMethod::Post}, {"POST ", "Content-Length: 0\r\n"}},
        {{.Method = HttpMethod::Put, .Body = "x\0y"s}, {"PUT ", "\r\n\r\nx\0y"s}},
        {{.Method = HttpMethod::Post, .Form = {{"q", "a&b=é"}, {"r", ""}}}, {"\r\n\r\nq=a%26b%3D%C3%A9&r="}},
        {{.Method = HttpMethod::Put, .Parts = {{"title", "Tower"}, {"file", "1\0"s, "t.mod", "application/x-test"}}},
         {"PUT ", "multipart/form-data", "name=\"title\"\r\n\r\nTower\r\n",
          "filename=\"t.mod\"\r\nContent-Type: application/x-test\r\n\r\n1\0\r\n"s}},
    };
    Runtime runtime;
    // Copied rather than bound by reference, since the table is const and the request still needs
    // this server's address.
    for (auto [request, sent] : cases) {
        const LoopbackServer server({{.Body = "ok\0!"s, .Headers = "ETag: 7\r\n"}});
        request.Url = server.Url("/a?b=1");

        const HttpResponse response = Finish(runtime, Http::Send(request));

        EXPECT_EQ(response.Body, "ok\0!"s);
        EXPECT_EQ(response.Header("etag"), "7");
        for (const std::string& text : sent) {
            EXPECT_NE(server.Requests().at(0).find(text), std::string::npos) << text << " in " << server.Requests()[0];
        }
    }
}

TEST(Http, RedirectsLeadToHttpOnlyAndLeaveTheTokenBehind) {
    Runtime runtime;
    const LoopbackServer other({{.Status = 404, .Body = "gone"}});
    // Answers are used in order: the first send is led to the other server, the second to a file
    // address.
    const LoopbackServer server({{.Status = 302, .Headers = "Location: " + other.Url("/moved") + "\r\n"},
                                 {.Status = 302, .Headers = "Location: file:///etc/passwd\r\n"}});
    const HttpRequest request{.Url = server.Url("/"), .Headers = {{"authorization", "Bearer secret"}}};

    const HttpResponse response = Finish(runtime, Http::Send(request));
    // A 404 is an ordinary response until RequireSuccess is called, while the redirect to a file
    // below makes the send itself throw.
    EXPECT_EQ(response.Status, 404);
    EXPECT_THROW(response.RequireSuccess(), HttpError);
    EXPECT_EQ(other.Requests().at(0).find("secret"), std::string::npos);

    EXPECT_THROW(Finish(runtime, Http::Send(request)), HttpError);
}

TEST(Http, UnsafeRequestsAreNeverSent) {
    Runtime runtime;
    const LoopbackServer server({{}});
    const HttpRequest cases[] = {
        {.Url = ""},
        {.Url = "/api/modifications"},
        {.Url = "file:///etc/passwd"},
        {.Url = server.Url("/"), .Headers = {{"authorization", "a\r\nX-Admin: 1"}}},
    };
    for (const HttpRequest& request : cases) {
        EXPECT_THROW(Finish(runtime, Http::Send(request)), HttpError) << request.Url;
    }
    // An address that is empty, lacks a host or names a file, and a header value with a line
    // break, must fail before anything goes out.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(Http, FramesGoOnWhileTheServerIsSilentAndTheRequestCanBeCancelled) {
    Runtime runtime;
    // With no answers to give, the server leaves both requests waiting. One ends by cancellation;
    // the other is still running when the locals are destroyed, so that way out is exercised too.
    const LoopbackServer silent({});
    CancellationSource cancellation;
    const Task<HttpResponse> cancelled = Http::Send({.Url = silent.Url("/")}, cancellation.Token());
    const Task<HttpResponse> leftToTheEnd = Http::Send({.Url = silent.Url("/")});

    runtime.RunFrames(20);
    ASSERT_TRUE(cancelled.IsRunning());
    cancellation.Cancel();

    EXPECT_THROW(Finish(runtime, cancelled), Cancelled);
    EXPECT_TRUE(leftToTheEnd.IsRunning());
}

}  // namespace
}  // namespace engine
