/*
 * Feeds NotificationsFromText a schedule written by ToText, then the same entry next to damaged
 * ones, then texts that are no schedule at all. The rule under test is that a bad entry costs only
 * itself, while an unusable text gives an empty list.
 */
#include <gmock/gmock.h>

#include "engine/platform/local_notifications.h"

namespace engine {
namespace {

// Wraps a 1 in 100,000 levels of the given brackets, giving valid but extremely deep JSON.
std::string Nested(std::string_view open, std::string_view close) {
    constexpr int Depth = 100'000;
    std::string text;
    for (int level = 0; level < Depth; ++level) {
        text += open;
    }
    text += "1";
    for (int level = 0; level < Depth; ++level) {
        text += close;
    }
    return text;
}

/// The schedule and the last intent are files of the data folder, which the player or a failing disk may change.
TEST(LocalNotificationsTest, AScheduleReadsBackAndADamagedEntryIsDroppedAlone) {
    const LocalNotification kept{.Id = 3,
                                 .Title = "Title",
                                 .Body = "Body",
                                 .Data = "3",
                                 .DeliveryTime = DateTime(CalendarTime{2031, 1, 9, 20, 40}, DateTimeKind::Local)};
    const std::string good = ToText({kept});
    // Cuts from the first brace to the last, which leaves the entry without the array around it.
    const std::string entry = good.substr(good.find('{'), good.rfind('}') - good.find('{') + 1);
    ASSERT_EQ(NotificationsFromText(good).size(), 1u);
    EXPECT_EQ(NotificationsFromText(good).front().DeliveryTime, kept.DeliveryTime);

    // Besides wrong types, there is an id too large for 32 bits, one with a fraction, a 30th of
    // February and an entry without a delivery time.
    const std::string damaged[] = {
        R"({"id":1,"title":5,"deliveryTime":"2031-01-09T20:40:00"})",
        R"({"id":1,"data":null,"deliveryTime":"2031-01-09T20:40:00"})",
        R"({"id":"1","deliveryTime":"2031-01-09T20:40:00"})",
        R"({"id":99999999999,"deliveryTime":"2031-01-09T20:40:00"})",
        R"({"id":1.5,"deliveryTime":"2031-01-09T20:40:00"})",
        R"({"id":1,"deliveryTime":20310109})",
        R"({"id":1,"deliveryTime":"2031-02-30T20:40:00"})",
        R"({"id":1})",
        "[[[[]]]]",
        // Nested far deeper than any stack could follow, were it read or dropped by recursion.
        Nested("[", "]"),
        Nested(R"({"id":)", "}"),
        "null",
    };
    for (const std::string& entryText : damaged) {
        // The nested texts run to hundreds of thousands of characters, so the trace shows only
        // their start.
        SCOPED_TRACE(entryText.substr(0, 60));
        // The damaged entry comes first, so the reader has to get past it to reach the good one.
        const std::vector<LocalNotification> read = NotificationsFromText("[" + entryText + "," + entry + "]");
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read.front().Id, 3);
        EXPECT_EQ(read.front().Title, "Title");
    }
    // Nothing, an object instead of an array, an unclosed array, one opened 100,000 times, and a
    // bare string.
    for (const std::string& text :
         {std::string(), std::string("{}"), std::string("["), std::string(100'000, '['), std::string("\"x\"")}) {
        EXPECT_TRUE(NotificationsFromText(text).empty());
    }
}

}  // namespace
}  // namespace engine
