#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "engine/storage/record_json.h"

namespace engine {
namespace {

TEST(Json, KeepsOrderAndValuesThroughText) {
    const std::string text = R"({"z":[1,-2.5,true,null,[]],"a":{"é\n":"\"\\\u0001"},"big":9007199254740993})";
    const Json json = Json::Parse(text);

    EXPECT_EQ(json.Text(), text);
    EXPECT_EQ(json.Find("big")->AsInteger(), 9007199254740993);
    EXPECT_EQ(json.Find("missing"), nullptr);
    EXPECT_THROW(json.Find("z")->AsString(), JsonError);
}

TEST(Json, RefusesWhatIsNotOneShallowValue) {
    for (const std::string& text : {std::string(), std::string("{"), std::string("{} {}"), std::string("[1,]"),
                                    std::string("\"\xFF\""), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    }
}

TEST(Json, BrokenUtf8IsWrittenSoThatItCanBeRead) {
    // A cut-off sequence, an overlong one and a surrogate, around a good four-byte one.
    const Json json("a\xC3 \xC0\xAF \xF0\x9F\x98\x80 \xED\xA0\x80");
    EXPECT_EQ(Json::Parse(json.Text()).AsString(), "a� � \xF0\x9F\x98\x80 �");
}

TEST(Json, FloatsAreSpeltInTheirShortestForm) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const std::pair<float, const char*> cases[] = {
        {0.0F, "0.0"},
        {1.0F, "1.0"},
        {0.1F, "0.1"},
        {-250.0F, "-250.0"},
        {0.00012F, "0.00012"},
        {1e-5F, "1E-05"},
        {1234567.0F, "1234567.0"},
        {12345678.0F, "12345678.0"},
        {1e7F, "1E+07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {Infinity, "\"Infinity\""},
        {-Infinity, "\"-Infinity\""},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(ToJson(value, PlainJson), text);
        EXPECT_EQ(FromJson<float>(text, PlainJson), value);
    }
    float notANumber = std::nanf("");
    EXPECT_EQ(ToJson(notANumber, PlainJson), "\"NaN\"");
    EXPECT_TRUE(std::isnan(FromJson<float>("\"NaN\"", PlainJson)));
}

TEST(Json, FloatsOfEveryMagnitudeReadBackExactly) {
    for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 0x000F1237) {
        auto value = std::bit_cast<float>(bits);
        ASSERT_EQ(FromJson<float>(ToJson(value, PlainJson), PlainJson), value);
    }
}

}  // namespace
}  // namespace engine
