/*
 * Checks the JSON reader and writer: which texts are accepted, which kind each value gets and how
 * values are spelt when written back. Several tests parse a text and compare Text() with an
 * expected spelling; those for float go through ToJson and FromJson. The last test builds
 * thousands of texts from a seeded generator and reads each one both plainly and behind a
 * byte-order mark. There TryParse turns a refusal into an empty result, and AreSame compares the
 * two trees.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "engine/storage/record_json.h"

namespace engine {
namespace {

TEST(Json, KeepsOrderAndValuesThroughText) {
    const std::string text = R"({"z":[1,-2.5,true,null,[]],"a":{"é\n":"\"\\\u0001"},"big":9007199254740993})";
    // The number under "big" is 2^53 + 1, which a double cannot hold, so it shows that whole
    // numbers do not pass through one.
    const Json json = Json::Parse(text);

    EXPECT_EQ(json.Text(), text);
    EXPECT_EQ(json.Find("big")->AsInteger(), 9007199254740993);
    EXPECT_EQ(json.Find("missing"), nullptr);
    EXPECT_THROW(json.Find("z")->AsString(), JsonError);
}

TEST(Json, RefusesWhatIsNotOneShallowValue) {
    // The last text nests 100,000 arrays: it must end in a JsonError, not in an exhausted stack.
    // The failure message shows only the first 20 characters.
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
    // A fraction or an exponent makes a number a float even when its value is whole, so 1E+07
    // reads back as 10000000.0. Minus zero loses its sign as an integer and keeps it as a float. A
    // number too small for a double becomes 0.0, whereas one too large, such as 1e400, is refused.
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
    // ParsePacked turns an array into bytes only if it has elements and each is a whole number
    // from 0 to 255. One misfit such as 256 keeps the entire array plain.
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
    // Among the broken characters are an overlong form (C0 AF), a surrogate (ED A0 80), a code
    // point past U+10FFFF (F4 90 80 80) and a sequence cut short (E2 82).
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
    // Each broken sequence comes back as one replacement character, whether it had one byte, as
    // C3, or three, as ED A0 80. Written raw, those bytes would be refused by the reader.
    EXPECT_EQ(Json::Parse(json.Text()).AsString(), "a� � \xF0\x9F\x98\x80 �");
}

TEST(Json, FloatsAreSpeltInTheirShortestForm) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The exponent form appears where it is shorter: 1E+07 beats 10000000.0, but 12345678.0 stays
    // plain. JSON has no token for the infinities, so they are written as strings.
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
    // NaN is unequal to itself, so it cannot be compared like the values in the table above.
    EXPECT_TRUE(std::isnan(FromJson<float>("\"NaN\"", PlainJson)));
}

TEST(Json, FloatsOfEveryMagnitudeReadBackExactly) {
    // Bit patterns of positive floats rise with their values, from 1, the smallest subnormal, to
    // just below 0x7F800000, which is infinity. The step visits 2,166 of them, so each exponent is
    // met several times.
    for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 0x000F1237) {
        auto value = std::bit_cast<float>(bits);
        ASSERT_EQ(FromJson<float>(ToJson(value, PlainJson), PlainJson), value);
    }
}

/// Whether two trees hold the same kinds and values, floats bit for bit.
bool AreSame(const Json& a, const Json& b) {
    // Each pair of checks settles one kind: if only one side has it, the trees differ, and past
    // the check neither side has it. So 1 differs from 1.0, and packed bytes differ from a plain
    // array of the same numbers.
    if (a.IsNull() || b.IsNull()) {
        return a.IsNull() && b.IsNull();
    }
    if (a.IsBool() || b.IsBool()) {
        return a.IsBool() && b.IsBool() && a.AsBool() == b.AsBool();
    }
    if (a.IsInteger() || b.IsInteger()) {
        return a.IsInteger() && b.IsInteger() && a.AsInteger() == b.AsInteger();
    }
    if (a.IsString() || b.IsString()) {
        return a.IsString() && b.IsString() && a.AsString() == b.AsString();
    }
    if (a.IsBytes() || b.IsBytes()) {
        return a.IsBytes() && b.IsBytes() && a.AsBytes() == b.AsBytes();
    }
    if (a.IsArray() || b.IsArray()) {
        if (!a.IsArray() || !b.IsArray() || a.AsArray().size() != b.AsArray().size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.AsArray().size(); ++i) {
            if (!AreSame(a.AsArray()[i], b.AsArray()[i])) {
                return false;
            }
        }
        return true;
    }
    if (a.IsObject() || b.IsObject()) {
        if (!a.IsObject() || !b.IsObject() || a.AsObject().size() != b.AsObject().size()) {
            return false;
        }
        // Members are compared by position, so their order and repeated keys count.
        for (std::size_t i = 0; i < a.AsObject().size(); ++i) {
            const Json::Member& left = a.AsObject()[i];
            const Json::Member& right = b.AsObject()[i];
            if (left.Key != right.Key || !AreSame(left.Value, right.Value)) {
                return false;
            }
        }
        return true;
    }
    // Only floats are left here. Comparing bits tells 0.0 from -0.0, which == would call equal.
    return std::bit_cast<std::uint64_t>(a.AsNumber()) == std::bit_cast<std::uint64_t>(b.AsNumber());
}

std::optional<Json> TryParse(const std::string& text, bool packed) {
    try {
        // Only a JsonError counts as a refusal; another exception leaves the function and fails
        // the test.
        return packed ? Json::ParsePacked(text) : Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Texts of every shape and every awkward token, and mutations of them, read as they stand and after a byte-order
/// mark, which takes the reading off its quick path: both must give the same tree, or both refuse the text.
TEST(Json, ReadsAnyTextAsTheFullParserDoes) {
    const std::vector<std::string> scalars = {
        "0",
        "-0",
        "01",
        "-01",
        "00",
        "1.",
        "-",
        ".5",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072014e-308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "255",
        "256",
        "-1",
        "18446744073709551615",
        "18446744073709551616",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1E+2",
        "1e-2",
        "2.5E3",
        "1e",
        "1e+",
        "1.5e",
        "0e99999999999999999999",
        "1e99999999999999999999",
        "0.1",
        "-0.0",
        "1.e5",
        "+1",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "falsey",
        "\"\"",
        "\"a\"",
        "\"\x7F\"",
        "\"\xC3\xA9\"",
        "\"\xC0\xAF\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xE0\xA0\x80\"",
        "\"\xED\x9F\xBF\"",
        "\"\xED\xA0\x80\"",
        "\"\xEF\xBF\xBF\"",
        "\"\xF0\x8F\xBF\xBF\"",
        "\"\xF0\x90\x80\x80\"",
        "\"\xF4\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\xC3\"",
        "\"\xF0\x9F\x98\"",
        "\"\x80\"",
        "\"\xFF\"",
        "\"\\n\"",
        "\"\\u00e9\"",
        "\"\\ud83d\\ude00\"",
        "\"\\ud83d\"",
        "\"\x01\"",
        "\"\x1F\"",
        "\"\t\"",
        "\"open",
    };
    // Form feed, vertical tab and the no-break space are not white space in JSON, so they make
    // some texts invalid.
    const std::vector<std::string> spaces = {"", " ", "\n", "\r\n\t", "\f", "\v", "\xC2\xA0"};
    std::mt19937 random(20261230);
    const auto pick = [&](std::size_t count) {
        // The count must be at least 1, as 0 - 1 would wrap around; hence the check for an empty
        // text before a mutation.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto space = [&] { return pick(4) == 0 ? spaces[pick(spaces.size())] : std::string(); };
    // Takes itself as a parameter because a lambda cannot name itself. Kind 0 is an array, 1 an
    // object and 2 a scalar; past depth 6 only scalars remain, which bounds the nesting.
    const auto value = [&](const auto& self, int depth) -> std::string {
        const std::size_t kind = depth > 6 ? 2 : pick(3);
        if (kind == 2) {
            return space() + scalars[pick(scalars.size())] + space();
        }
        std::string text = kind == 0 ? "[" : "{";
        const std::size_t count = pick(4);
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : ",";
            if (kind == 1) {
                // One key in six is drawn from the scalars and may be no string at all. The others
                // are k0 to k2, so keys can repeat within an object.
                text += space() +
                        (pick(6) == 0 ? scalars[pick(scalars.size())] : "\"k" + std::to_string(pick(3)) + "\"") +
                        space() + ":";
            }
            text += self(self, depth + 1);
        }
        return text + space() + (kind == 0 ? "]" : "}");
    };
    std::vector<std::string> texts = {"", " ", "[]", "{}", "[] ", "[]x", "[],", "{}}", "[\"a\"]"};
    // The zero byte is added afterwards, since a literal turned into a string would end at it.
    texts.back().push_back('\0');
    for (const int depth : {Json::MaxDepth - 1, Json::MaxDepth, Json::MaxDepth + 1}) {
        texts.push_back(std::string(depth, '[') + std::string(depth, ']'));
        std::string objects;
        for (int i = 0; i < depth; ++i) {
            objects += i + 1 < depth ? "{\"a\":" : "{\"a\":1";
        }
        texts.push_back(objects + std::string(depth, '}'));
        // The object and the array around 7 add two levels to depth - 1 arrays, so this text is
        // depth + 1 deep and passes the limit one round before the others. Its innermost array is
        // one that ParsePacked packs.
        texts.push_back(std::string(depth - 1, '[') + "{\"b\":[7]}" + std::string(depth - 1, ']'));
    }
    for (int i = 0; i < 20000; ++i) {
        std::string text = value(value, 0);
        // A byte changed, dropped or doubled somewhere, half the time.
        if (pick(2) == 0 && !text.empty()) {
            const std::size_t at = pick(text.size());
            const std::size_t how = pick(3);
            if (how == 0) {
                text[at] = static_cast<char>(pick(256));
            } else if (how == 1) {
                text.erase(at, 1);
            } else {
                text.insert(at, 1, text[at]);
            }
        }
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        // Such a text may begin with a byte-order mark of its own; the prefix below would make it
        // two, and the readings could not be compared.
        if (text.starts_with('\xEF')) {
            continue;
        }
        for (const bool packed : {false, true}) {
            const std::optional<Json> quick = TryParse(text, packed);
            const std::optional<Json> full = TryParse("\xEF\xBB\xBF" + text, packed);
            ASSERT_EQ(quick.has_value(), full.has_value()) << text;
            if (quick) {
                ASSERT_TRUE(AreSame(*quick, *full)) << text;
            }
        }
    }
}

}  // namespace
}  // namespace engine
