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

TEST(Json, ReadsEveryKindOfNumberAsItsKind) {
    struct Case {
        const char* Text;
        const char* Read;
        bool IsInteger;
    };
    const Case cases[] = {
        {"0", "0", true},
        {"-0", "0", true},
        {"255", "255", true},
        {"-17", "-17", true},
        {"9223372036854775807", "9223372036854775807", true},
        {"-9223372036854775808", "-9223372036854775808", true},
        // Past a whole number's range, a number is a float.
        {"9223372036854775808", "9.223372036854776E+18", false},
        {"18446744073709551616", "1.8446744073709552E+19", false},
        {"-9223372036854775809", "-9.223372036854776E+18", false},
        {"1.5", "1.5", false},
        {"-0.0", "-0.0", false},
        {"1E+07", "10000000.0", false},
        {"2.5e-3", "0.0025", false},
        {"4.9e-324", "5E-324", false},
        {"1e-400", "0.0", false},
    };
    for (const Case& entry : cases) {
        const Json json = Json::Parse(entry.Text);
        EXPECT_EQ(json.Text(), entry.Read) << entry.Text;
        EXPECT_EQ(json.IsInteger(), entry.IsInteger) << entry.Text;
    }
}

TEST(Json, PacksOnlyArraysOfBytes) {
    const Json json =
        Json::ParsePacked(R"({"wound":[0,1,255],"wide":[0,256],"signed":[0,-1],"mixed":[7,"a"],"empty":[]})");
    EXPECT_EQ(json.Find("wound")->AsBytes(), (Json::Bytes{0, 1, 255}));
    EXPECT_EQ(json.Find("wide")->AsArray().size(), 2U);
    EXPECT_EQ(json.Find("signed")->AsArray().size(), 2U);
    EXPECT_EQ(json.Find("mixed")->AsArray().at(0).AsInteger(), 7);
    EXPECT_TRUE(json.Find("empty")->AsArray().empty());
    EXPECT_EQ(json.Text(), R"({"wound":[0,1,255],"wide":[0,256],"signed":[0,-1],"mixed":[7,"a"],"empty":[]})");
}

TEST(Json, ReadsTextWithEscapesMarksAndAnySpacing) {
    const std::pair<std::string, std::string> cases[] = {
        {" {\"a\" :\t[ 1 ,\r\n2 ] , \"b\":{ } }\n", R"({"a":[1,2],"b":{}})"},
        {R"(["\u00e9\n\"", "é", "\ud83d\ude00"])", "[\"é\\n\\\"\",\"é\",\"\xF0\x9F\x98\x80\"]"},
        {"\xEF\xBB\xBF[true,false,null]", "[true,false,null]"},
        {std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']'),
         std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']')},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(Json::Parse(text).Text(), read) << text;
    }
}

TEST(Json, RefusesBrokenTokensAndCharacters) {
    const std::string cases[] = {
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "1e400",
        "tru",
        "nulls",
        "[1 2]",
        R"({"a" 1})",
        R"({"a":1,})",
        R"({1:2})",
        "\"a\x01\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"open",
        std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']'),
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
        EXPECT_THROW(Json::ParsePacked(text), JsonError) << text;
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
