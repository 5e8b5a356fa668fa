/*
 * Feeds the two token parsers extreme, incomplete and wrongly typed answers, to show that a
 * lifetime is clamped instead of wrapping around and that a missing token or lifetime is refused.
 */
#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "game/online/account/authorisation_service.h"
#include "game/online/account/discord_authorization.h"

namespace plonx {
namespace {

// Answers of the game server and the chat service that no server of ours sends, as the fuzzer made them.

TEST(DamagedAnswers, AnExpiryTooFarAwayIsTheLastDayAndNotTheFirst) {
    const DateTime last = *DateTime::FromIsoText("9999-12-31T23:59:59.9999999Z");
    const DateTime now = DateTime::UtcNow();
    // The first number overflows as soon as it is turned into ticks of 100 ns. The second still
    // fits, as 922337203685 times 10,000,000 lies just below the 64-bit limit, and overflows only
    // when it is added to the present date.
    for (const char* answer : {R"({"access_token":"a","expires_in":9223372036854775807})",
                               R"({"access_token":"a","expires_in":922337203685})"}) {
        EXPECT_EQ(AccessTokenResponse::FromAnswer(answer).ExpireDate.ToIsoText(), last.ToIsoText()) << answer;
    }
    EXPECT_GT(AccessTokenResponse::FromAnswer(R"({"access_token":"a","expires_in":60})").ExpireDate, now);

    for (const char* answer : {R"({"token":"t","expirationTime":9223372036854775807})",
                               R"({"token":"t","expirationTime":-9223372036854775807})"}) {
        const auto token = AuthorisationService::ServerToken::FromAnswer(answer);
        // The clamp works in both directions: a huge lifetime ends on the last day and a hugely
        // negative one on the first day of year 1.
        EXPECT_EQ(now.AddTicks(token.ExpirationTicks()).ToIsoText(),
                  token.ExpirationTime > 0 ? last.ToIsoText() : DateTime({1, 1, 1}, DateTimeKind::Utc).ToIsoText())
            << answer;
    }
    // The lifetime is in milliseconds, so 1500 gives 15,000,000 ticks.
    EXPECT_EQ(AuthorisationService::ServerToken::FromAnswer(R"({"token":"t","expirationTime":1500})").ExpirationTicks(),
              15'000'000);
}

TEST(DamagedAnswers, AnAnswerWithoutItsTokenIsRefused) {
    // The last two have both keys but the wrong types, and neither a number nor a string is
    // converted.
    for (const char* answer : {"", "[]", "null", R"({"expirationTime":1})", R"({"token":"t"})",
                               R"({"token":1,"expirationTime":1})", R"({"token":"t","expirationTime":"1"})"}) {
        EXPECT_THROW(AuthorisationService::ServerToken::FromAnswer(answer), engine::JsonError) << answer;
    }
    for (const char* answer :
         {"", R"({"expires_in":1})", R"({"access_token":"a"})", R"({"access_token":null,"expires_in":1})"}) {
        EXPECT_THROW(AccessTokenResponse::FromAnswer(answer), engine::JsonError) << answer;
    }
}

}  // namespace
}  // namespace plonx
