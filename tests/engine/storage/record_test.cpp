/*
 * Writes small records to JSON, reads them back and compares both the text and the objects, above
 * all which pointers share one record. Each type lists its fields once in Members, which serves
 * writing and reading alike, and the order there is the order in the text. Types held through a
 * base pointer are registered by name, so that the text can say which one to make. The same
 * records go through ToJson and through a tape that gives its text later, and the two must agree.
 * The remaining tests feed in unusual or malformed text and check what is tolerated, what is
 * refused and what the error says.
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/date_time.h"
#include "engine/storage/json.h"
#include "engine/storage/record_json.h"

namespace engine {
namespace {

// With metadata, objects carry "$id", repeats become "$ref", and the module name follows the type
// name after a comma, as in "Test.Dot, Tests".
constexpr RecordFormat Format{.WithMetadata = true, .ModuleName = "Tests"};

enum class Finish : std::uint8_t { Matte = 1, Gloss = 7 };

// No Record and held by value, so it needs no "$type", but it still takes an "$id" of its own when
// metadata is written.
struct Point {
    float X = 0;
    int Y = 5;

    void Members(Archive& saved) {
        saved("X", X);
        saved("Y", Y);
    }
};

// Being abstract, it cannot be made by itself: a reader has to learn the concrete type from
// "$type".
struct Shape : Record {
    virtual void IsAbstract() = 0;
};

struct Group final : Shape {
    std::vector<std::shared_ptr<Shape>> Items;

    void IsAbstract() override {}
    void Members(Archive& saved) override { saved("Items", Items); }
};

// Only the diameter is saved; the radius is turned into it before writing and won back after
// reading. A radius of 4 is written as 8 and read as 4 again.
struct Dot final : Shape {
    int Radius = 1;
    int Diameter = 2;

    void IsAbstract() override {}
    void Members(Archive& saved) override { saved("Diameter", Diameter); }
    void BeforeWrite() override { Diameter = Radius * 2; }
    void AfterRead() override { Radius = Diameter / 2; }
};

// Has no SavedType below, so the writer has no name for it and must throw.
struct Unregistered final : Shape {
    void IsAbstract() override {}
};

// Registered but no Shape, so text that names it where a Shape belongs must be refused.
struct Note final : Record {};

// These constants are built before main runs the tests, so the names are known to each of them.
// Dot is also read under its second name, but written under its first.
const SavedType<Group> GroupType("Test.Group");
const SavedType<Dot> DotType("Test.Dot", "OldDot");
const SavedType<Note> NoteType("Test.Note");

// First comes before Second in the text. If both point to one dot, the whole record stands under
// First and only a reference under Second.
struct Drawing {
    std::string Title = "untitled";
    std::optional<std::string> Author;
    Finish Coat = Finish::Matte;
    Point Origin;
    std::shared_ptr<Shape> First;
    std::shared_ptr<Dot> Second;
    std::vector<std::uint8_t> Picture;
    // Saved the ordinary way and so written as a list of numbers, unlike the picture above, which
    // is written as Base64 text.
    SharedBytes Mask;

    void Members(Archive& saved) {
        saved("Title", Title);
        saved("Author", Author);
        saved("Coat", Coat);
        saved("Origin", Origin);
        saved("First", First);
        saved("Second", Second);
        saved.Base64("Picture", Picture);
        saved("Mask", Mask);
    }
};

Drawing MakeDrawing() {
    Drawing drawing;
    drawing.Coat = Finish::Gloss;
    drawing.Second = std::make_shared<Dot>();
    drawing.Second->Radius = 4;
    drawing.First = drawing.Second;
    drawing.Picture = {1, 2, 3, 4};
    drawing.Mask = std::make_shared<const std::vector<std::uint8_t>>(2, 255);
    return drawing;
}

/// What a tape has to spell out as ToJson does.
struct Sketch {
    Drawing Page = MakeDrawing();
    // A negative zero, very small and very large values, and NaN and infinity, for which JSON has
    // no numbers.
    std::vector<float> Floats{0.1f, -0.0f, 1e-7f, 3e38f, NAN, -INFINITY};
    double Third = 1.0 / 3;
    // The byte ff is not valid UTF-8, and the quotes and the tab need escaping.
    std::string Caption = "a \"tab\"\t, \xff and \u00e9";
    std::vector<Point> Empty;
    std::shared_ptr<Group> Nested = std::make_shared<Group>();
    std::shared_ptr<Dot> Missing;
    std::string Signature = "ink";

    void Members(Archive& saved) {
        saved("Page", Page);
        saved("Floats", Floats);
        saved("Third", Third);
        saved("Caption", Caption);
        saved("Empty", Empty);
        saved("Nested", Nested);
        saved("Missing", Missing);
        // The function holds its own copy of the signature, so it gives "ink!" even when it is
        // called after the field has changed.
        saved.StringLater("Signature", [signature = Signature] { return signature + '!'; });
    }
};

/// Groups that each hold the one before `repeats` times by reference, all listed side by side.
std::string ChainOfGroups(int length, int repeats) {
    std::string items = R"({"$id":"0","$type":"Test.Dot"})";
    for (int id = 1; id <= length; ++id) {
        const std::vector<std::string> references(repeats, fmt::format(R"({{"$ref":"{}"}})", id - 1));
        items += fmt::format(R"(,{{"$id":"{}","$type":"Test.Group","Items":[{}]}})", id, fmt::join(references, ","));
    }
    return R"({"First":{"$type":"Test.Group","Items":[)" + items + "]}}";
}

TEST(Records, AreWrittenWithIdsTypesAndReferencesAndReadBackShared) {
    Drawing drawing = MakeDrawing();
    // Ids count up as objects are first written: the drawing is 1, its origin 2 and the dot 3. The
    // lists of bytes take none.
    const std::string text = ToJson(drawing, Format);
    EXPECT_EQ(text, R"({"$id":"1","Title":"untitled","Author":null,"Coat":7,"Origin":{"$id":"2","X":0.0,"Y":5},)"
                    R"("First":{"$id":"3","$type":"Test.Dot, Tests","Diameter":8},"Second":{"$ref":"3"},)"
                    R"("Picture":"AQIDBA==","Mask":[255,255]})");

    auto read = FromJson<Drawing>(text, Format);
    EXPECT_EQ(read.First, read.Second);
    EXPECT_EQ(read.Second->Radius, 4);
    EXPECT_EQ(ToJson(read, Format), text);
}

TEST(Records, ATapeSpellsOutLaterWhatToJsonWritesAtOnce) {
    for (const RecordFormat& format : {Format, PlainJson}) {
        Sketch sketch;
        // The same dot three times in all, with a new group between: references in the one format,
        // written out each time in the other.
        sketch.Nested->Items = {sketch.Page.Second, std::make_shared<Group>(), sketch.Page.Second};
        const std::string atOnce = ToJson(sketch, format);
        const RecordTape tape = ToJsonTape(sketch, format);
        // What it took down is its own, whatever becomes of the records.
        sketch.Page.Mask = std::make_shared<const std::vector<std::uint8_t>>(1, 0);
        sketch.Page.Second->Radius = 0;
        sketch.Caption.clear();
        sketch.Signature = "pencil";
        sketch.Nested.reset();

        EXPECT_EQ(tape.Text(), atOnce);
        // Asked a second time, since giving the text must not use up the tape.
        EXPECT_EQ(tape.Text(), atOnce);
        EXPECT_THAT(atOnce, testing::HasSubstr(R"("Signature":"ink!")"));
    }
}

TEST(Records, ATapeOfTensOfThousandsOfRecordsKeepsTheirIdsReferencesAndTypes) {
    // As many records as a full scene: far more than the writer first makes room for.
    constexpr int Dots = 20000;
    auto group = std::make_shared<Group>();
    for (int i = 0; i < Dots; ++i) {
        auto dot = std::make_shared<Dot>();
        dot->Radius = i;
        group->Items.push_back(dot);
        // Even rounds add a new empty group, odd ones the same dot again, which is written as a
        // reference.
        group->Items.push_back(i % 2 == 0 ? std::make_shared<Group>() : std::shared_ptr<Shape>(dot));
    }
    Drawing drawing;
    drawing.First = group;
    drawing.Second = std::static_pointer_cast<Dot>(group->Items[2 * (Dots - 1)]);

    const std::string text = ToJson(drawing, Format);
    EXPECT_EQ(ToJsonTape(drawing, Format).Text(), text);
    // The root is 1, its origin 2 and the group 3; each pair of items is a dot and, by turns, a new group or the dot
    // again.
    EXPECT_THAT(text, testing::HasSubstr(R"({"$id":"4","$type":"Test.Dot, Tests","Diameter":0},)"
                                         R"({"$id":"5","$type":"Test.Group, Tests","Items":[]},)"
                                         R"({"$id":"6","$type":"Test.Dot, Tests","Diameter":2},{"$ref":"6"})"));
    // Two rounds use three ids: dot and group, then dot alone. The dots of odd rounds are thus 6,
    // 9, 12 and so on, and the last, of round 19999, is 6 + 3 * 9999 = 30003.
    const int lastDot = 6 + 3 * (Dots / 2 - 1);
    EXPECT_THAT(text, testing::EndsWith(fmt::format(R"({{"$ref":"{0}"}}]}},"Second":{{"$ref":"{0}"}},)", lastDot) +
                                        R"("Picture":"","Mask":[]})"));

    const auto read = FromJson<Drawing>(text, Format);
    const auto& items = std::static_pointer_cast<Group>(read.First)->Items;
    ASSERT_EQ(items.size(), 2u * Dots);
    EXPECT_EQ(items[2 * 777 + 1], items[2 * 777]);
    // Every repeat is the record that it names, and every record of its own is another.
    int misread = 0;
    for (int i = 0; i < Dots; ++i) {
        // Counted rather than expected one by one, so that a fault gives one failure and not
        // thousands.
        misread += (items[2 * i + 1] == items[2 * i]) != (i % 2 == 1) ||
                   std::static_pointer_cast<Dot>(items[2 * i])->Radius != i;
    }
    EXPECT_EQ(misread, 0);
    EXPECT_EQ(read.Second, items.back());
    EXPECT_EQ(std::static_pointer_cast<Dot>(items.back())->Radius, Dots - 1);
}

TEST(Records, PlainJsonHasNoMetadataAndRepeatsSharedRecords) {
    Drawing drawing = MakeDrawing();
    EXPECT_EQ(ToJson(drawing, PlainJson),
              R"({"Title":"untitled","Author":null,"Coat":7,"Origin":{"X":0.0,"Y":5},"First":{"Diameter":8},)"
              R"("Second":{"Diameter":8},"Picture":"AQIDBA==","Mask":[255,255]})");
}

TEST(Records, ReadingToleratesOtherOrderCaseAndKeys) {
    // An old type name, an unknown key, a key in lower case and the record ahead of its reference
    // are all accepted. A "$ref" that follows another key is no reference, and null leaves the
    // title at its default.
    const auto read = FromJson<Drawing>(R"({"Second":{"$id":"9","$type":"OldDot, Anything","Diameter":6},"extra":[{}],)"
                                        R"("First":{"$ref":"9"},"origin":{"X":2,"$ref":"late"},"Title":null})",
                                        Format);
    EXPECT_EQ(read.First, read.Second);
    EXPECT_EQ(read.Second->Radius, 3);
    EXPECT_EQ(read.Origin.X, 2);
    EXPECT_EQ(read.Origin.Y, 5);
    EXPECT_EQ(read.Title, "untitled");
}

TEST(Records, AListOfNumbersIsReadWhetherOrNotItBeginsLikeOneOfBytes) {
    // The second list would fit in bytes throughout; the third begins so and then exceeds 255, and
    // the last turns negative. No number read before that point may be lost or changed.
    for (const std::string text : {"[]", "[0,9,255]", "[7,255,256,3]", "[7,-1]"}) {
        auto numbers = FromJson<std::vector<int>>(text, Format);
        EXPECT_EQ(ToJson(numbers, Format), text);
    }
    EXPECT_EQ(*FromJson<Drawing>(R"({"Mask":[4,5.0]})", Format).Mask, (std::vector<std::uint8_t>{4, 5}));
}

TEST(Records, HostileTextIsRefused) {
    // Among these are numbers one past their range (256 for a byte, 2147483648 for an int), a
    // group where a dot is wanted, and a group that holds itself. The last two are short texts
    // that unfold, one to a depth of 1000 and the other to 2 to the power of 40 dots.
    const std::string cases[] = {
        R"([])",
        R"({"Title":3})",
        R"({"Coat":256})",
        R"({"Origin":{"Y":1.5}})",
        R"({"Origin":{"Y":2147483648}})",
        R"({"Picture":"A"})",
        R"({"Mask":[1,256]})",
        R"({"Title":[1]})",
        R"({"First":{"$type":"Test.Group","Items":[1]}})",
        R"({"First":{}})",
        R"({"First":{"$type":"Test.Unknown, Tests"}})",
        R"({"First":{"$type":"Test.Note, Tests"}})",
        R"({"First":{"$ref":"4"}})",
        R"({"First":{"$id":"2","$type":"Test.Group"},"Second":{"$ref":"2"}})",
        R"({"First":{"$id":"2","$type":"Test.Group","Items":[{"$ref":"2"}]}})",
        ChainOfGroups(1000, 1),
        ChainOfGroups(40, 2),
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(FromJson<Drawing>(text, Format), JsonError) << text.substr(0, 100);
    }
    // Sharing as such is allowed: this one unfolds to only 2 to the power of 10, or 1024, dots.
    EXPECT_NO_THROW(FromJson<Drawing>(ChainOfGroups(10, 2), Format));
}

TEST(Records, AnIdThatIsNoStringIsRefusedWhereverItIsAndOnlyAsTheFirstId) {
    // The id is checked even inside a key that no member takes, and also where "$type" comes
    // before it.
    for (const std::string text : {
             R"({"$id":1})",
             R"({"extra":[{"$id":null,"X":1}]})",
             R"({"Origin":{"$type":"Point","$id":[],"X":1}})",
             // Whether or not a reference is read before it.
             R"({"First":{"$id":"3","$type":"Test.Dot"},"Second":{"$ref":"3"},"z":{"$id":{}}})",
         }) {
        try {
            FromJson<Drawing>(text, Format);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), "Expected a string") << text;
        }
    }
    // Only the first "$id" among the keys ahead of the others names the record, and a text without metadata has none.
    for (const std::string text : {R"({"$id":"1","$id":2})", R"({"Title":"a","$id":2})", R"({"x":"$id"})"}) {
        EXPECT_NO_THROW(FromJson<Drawing>(text, Format)) << text;
    }
    // Without metadata "$id" is a key like any unknown one, so its number does no harm.
    EXPECT_EQ(FromJson<Drawing>(R"({"$id":1,"Title":"t"})", PlainJson).Title, "t");
}

TEST(Records, AnErrorSaysWhereItIs) {
    try {
        FromJson<Drawing>(R"({"First":{"$type":"Test.Group","Items":[null,{"$type":"OldDot","Diameter":"x"}]}})",
                          Format);
        FAIL();
    } catch (const JsonError& error) {
        // The null counts as item 0, so the dot with the wrong value is item 1.
        EXPECT_STREQ(error.what(), "Expected an integer at $.First.Items[1].Diameter");
    }
}

TEST(Records, WhatCouldNotBeReadBackIsNotWritten) {
    Drawing drawing;
    drawing.First = std::make_shared<Unregistered>();
    EXPECT_THROW(ToJson(drawing, Format), JsonError);

    const auto loop = std::make_shared<Group>();
    loop->Items.push_back(loop);
    drawing.First = loop;
    EXPECT_THROW(ToJson(drawing, Format), JsonError);
    // The group owns itself through its list; without this the cycle would never be freed.
    loop->Items.clear();
}

}  // namespace
}  // namespace engine
