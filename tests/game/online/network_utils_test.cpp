/*
 * Checks the request helpers against a loopback server with prepared answers: how a token, an id
 * and an address go out, and how text, records, bytes and failures come back. An error status or a
 * refused address ends in a RequestError, and an unreadable record in a JsonError. Packaged files
 * go through the same calls but are read from disk.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "game/online/requests/network_consts.h"
#include "game/online/requests/network_utils.h"
#include "harness/finish.h"
#include "harness/loopback_server.h"

namespace plonx {
namespace {

// A small record whose Members function names its fields, as Request needs it to fill one from
// JSON.
struct Sample {
    int Count = 0;
    std::string Name;
    void Members(Archive& saved) {
        saved("count", Count);
        saved("name", Name);
    }
};

TEST(NetworkUtils, ABlankTokenSendsNoAuthorizationAndAnyOtherGoesAsItIs) {
    Runtime runtime;
    // A token made of blanks counts as none, but any other is sent untrimmed, including the spaces
    // around " a b ".
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"   \t", ""},
                                                         {"abc", "authorization: Bearer abc\r\n"},
                                                         {" a b ", "authorization: Bearer  a b \r\n"}};
    for (const auto& [token, header] : cases) {
        // The body is one byte per character in ISO-8859-1, and the answer's charset makes the
        // caller receive it as UTF-8: E9 becomes C3 A9.
        const LoopbackServer server(
            {{.Body = "caf\xE9", .Headers = "Content-Type: text/plain; charset=ISO-8859-1\r\n"}});
        EXPECT_EQ(Finish(runtime, NetworkUtils::RequestRaw(RunOwner(), server.Url("/a"), token)), "caf\xC3\xA9");
        const std::string sent = server.Requests().at(0);
        if (header.empty()) {
            EXPECT_EQ(sent.find("authorization"), std::string::npos) << token;
        } else {
            EXPECT_NE(sent.find(header), std::string::npos) << sent;
        }
    }
}

TEST(NetworkUtils, AFailureCarriesItsStatusAndBodyAndADeleteGivesNothing) {
    Runtime runtime;
    // The answers are handed out in order, one for each of the three requests below.
    const LoopbackServer server({{.Status = 404, .Body = "no such mod"}, {.Body = "deleted it"}, {.Body = "{"}});
    try {
        Finish(runtime, NetworkUtils::RequestRaw(RunOwner(), server.Url("/missing"), "t"));
        // Without this line the test would pass if the 404 threw nothing.
        ADD_FAILURE() << "A 404 gave a value";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.Status, 404);
        EXPECT_EQ(error.Body(), "no such mod");
        // A status did arrive, so this is an answer from the server and not a broken connection.
        EXPECT_FALSE(error.IsTransferFailure());
    }
    // The server does answer with a body, and the delete drops it.
    EXPECT_EQ(Finish(runtime, NetworkUtils::DeleteRequest(RunOwner(), server.Url("/mod"), "t")), "");
    EXPECT_NE(server.Requests().at(1).find("DELETE /mod "), std::string::npos);
    EXPECT_THROW(Finish(runtime, NetworkUtils::Request<Sample>(RunOwner(), server.Url("/sample"))), JsonError);
}

TEST(NetworkUtils, ARecordIsReadByItsNamesAndAPackagedFileFromDisk) {
    Runtime runtime;
    const LoopbackServer server({{.Body = R"({"name":"Tower","extra":1})"}});
    const Sample sample = Finish(runtime, NetworkUtils::Request<Sample>(RunOwner(), server.Url("/sample")));
    EXPECT_EQ(sample.Name, "Tower");
    // A key missing from the answer leaves the field at its default, and the unknown "extra" is
    // skipped.
    EXPECT_EQ(sample.Count, 0);

    // The length is given because the text holds a zero byte, at which a plain literal would end.
    WriteFile(Storage::DataFolder() / "packaged" / "Tower.mod", std::string("a\0b", 3));
    Storage::SetPackagedFolder(Storage::DataFolder() / "packaged");
    const std::vector<std::uint8_t> bytes =
        Finish(runtime, NetworkUtils::RequestFile(RunOwner(), NetworkConsts::PackagedAddress("Tower.mod"), ""));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));
    EXPECT_THROW(Finish(runtime, NetworkUtils::RequestRaw(RunOwner(), NetworkConsts::PackagedAddress("None.mod"), "")),
                 RequestError);
}

TEST(NetworkUtils, OnlyHttpsOrThisMachineIsAsked) {
    Runtime runtime;
    for (const char* address :
         {"", "/api/modifications", "http://example.com/x", "ftp://127.0.0.1/x", "http://127.0.0.1.example.com/x",
          "http://localhost.example.com/x", "http://127.0.0.1./x", "http://127.0..1/x"}) {
        EXPECT_FALSE(NetworkUtils::IsAllowedAddress(address)) << address;
        // The refusal has to come before anything is sent, as the token would otherwise travel to
        // that host.
        EXPECT_THROW(Finish(runtime, NetworkUtils::RequestRaw(RunOwner(), address, "secret")), RequestError) << address;
    }
    for (const char* address :
         {"https://mods.example.com/x", "http://127.0.0.1:8080/x", "http://localhost/x", "http://[::1]:9/x"}) {
        EXPECT_TRUE(NetworkUtils::IsAllowedAddress(address)) << address;
    }
}

TEST(NetworkUtils, AnIdIsOneSegmentOfTheAddress) {
    // Slash, question mark, equals sign and hash are escaped because they would end the segment,
    // while letters, digits and "-_.~" stay as they are.
    EXPECT_EQ(NetworkUtils::Segment("../players/me"), "..%2Fplayers%2Fme");
    EXPECT_EQ(NetworkUtils::Segment("a?b=1#c"), "a%3Fb%3D1%23c");
    EXPECT_EQ(NetworkUtils::Segment("mod-1_x.y~"), "mod-1_x.y~");
    // Dots are not escaped, so "." and ".." would remain steps within the path. An empty id would
    // address the whole collection.
    for (const char* refused : {"", ".", ".."}) {
        EXPECT_THROW(NetworkUtils::Segment(refused), RequestError) << refused;
    }
}

TEST(NetworkUtils, ShareGoesToTheClipboard) {
    Runtime runtime;
    NetworkUtils::Share("Look at this mod");
    EXPECT_EQ(Platform::Clipboard(), "Look at this mod");
}

}  // namespace
}  // namespace plonx
