/*
 * Pins how the server's JSON becomes mod records and list pages, and how a mod's title becomes a
 * folder name. The cases fix which key fills which field, what may be missing and what ends in a
 * JsonError. Everything works on literal text, without a server or a runtime.
 */
#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "game/common/utilities/format_extensions.h"
#include "game/online/mods/bundle_loader.h"
#include "game/online/mods/bundle_parser.h"

namespace plonx {
namespace {

constexpr const char* FullMod = R"({"id":"m1","title":"Tower","description":"Tall","screenshot":"h1",
    "createdDate":"2026-12-18T21:05:09Z","releaseDate":"2026-12-20T08:00:00Z","sizeKb":2048,"revision":12,
    "releaseNotes":[{"text":"first"},{"text":"second"}],"authorId":"a7"})";

TEST(BundleParser, AFullModFillsItsRecord) {
    const ModDataPtr mod = BundleParser::ParseModData(std::string(FullMod));
    EXPECT_EQ(mod->Id, "m1");
    EXPECT_EQ(mod->Name, "Tower");
    EXPECT_EQ(mod->Description, "Tall");
    EXPECT_EQ(mod->ScreenPath, "h1");
    // The names cross over here: createdDate fills ReleaseDate and releaseDate fills UpdateDate,
    // so 18 December lands in the first and 20 December in the second. Both are written month
    // first.
    EXPECT_EQ(mod->ReleaseDate, "12/18/2026 21:05:09");
    EXPECT_EQ(mod->UpdateDate, "12/20/2026 08:00:00");
    EXPECT_EQ(mod->Version, "12");
    // Of several release notes the last one is taken.
    EXPECT_EQ(mod->UpdateDescription, "second");
    EXPECT_EQ(mod->AuthorId, "a7");
    // The size goes to the formatter in the unit it arrives in, 2048 for sizeKb 2048, without
    // being turned into bytes.
    EXPECT_EQ(mod->Size, FormatExtensions::FormatFileSize(2048));
    EXPECT_EQ(mod->Status, EntityStatus::Created);
}

TEST(BundleParser, ShortModsTakeTheirScreenshotFromEitherKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":"a","title":"A","description":"","mainScreenshot":"main"})", "main"},
        {R"({"id":"a","title":"A","description":"","screenshot":null,"mainScreenshot":"main"})", ""},
        {R"({"id":"a","title":"A","description":"","screenshot":"own","mainScreenshot":"main"})", "own"},
        {R"({"id":"a","title":"A","description":""})", ""},
    };
    // The presence of the screenshot key decides, not its value: a null there gives an empty path
    // and does not fall back to mainScreenshot, which counts only when the key is absent.
    for (const auto& [text, screenPath] : cases) {
        EXPECT_EQ(BundleParser::CreateModDataFromShort(Json::Parse(text))->ScreenPath, screenPath) << text;
    }
}

TEST(BundleParser, PagesKeepTheServersNumbersAndOrder) {
    // Page number and page count are copied from the answer, so they hold even when the page has
    // no content.
    const ModListViewData empty = BundleParser::ParseModList(R"({"content":[],"number":3,"totalPages":4})");
    EXPECT_TRUE(empty.ModData.empty());
    EXPECT_EQ(empty.CurrentPage, 3);
    EXPECT_EQ(empty.PageCount, 4);

    const ModListViewData page = BundleParser::ParseModList(
        R"({"content":[{"id":"b","title":"B","description":""},{"id":"a","title":"A","description":""}],
            "number":0,"totalPages":1})");
    ASSERT_EQ(page.ModData.size(), 2u);
    // "b" stays before "a", so the records are not sorted.
    EXPECT_EQ(page.ModData[0]->Id, "b");
    EXPECT_EQ(page.ModData[1]->Id, "a");

    EXPECT_EQ(BundleParser::RarseModOfDay(R"({"modOfDay":{"id":"d","title":"D","description":""}})")->Id, "d");
}

TEST(BundleParser, OwnModsMapTheirStatusAndOnlyRefusedOnesTheirReason) {
    struct Case {
        const char* Status;
        EntityStatus Expected;
        const char* Reason;
    };
    const Case cases[] = {
        {"PUBLISHED", EntityStatus::Active, ""},      {"IN_REVIEW", EntityStatus::PendingApproval, ""},
        {"REJECTED", EntityStatus::Rejected, "rude"}, {"BLOCKED", EntityStatus::Blocked, "rude"},
        {"HIDDEN", EntityStatus::Moderation, ""},     {"SOMETHING", EntityStatus::PendingApproval, ""},
    };
    // Every case carries the reason "rude", so an empty reason in the result shows that it was
    // dropped for that status. A status the parser does not know counts as waiting for approval.
    for (const Case& c : cases) {
        Json mod = Json::Parse(FullMod);
        Json::Object fields = mod.AsObject();
        fields.push_back({"installs", 5});
        fields.push_back({"status", c.Status});
        fields.push_back({"rejectionReason", "rude"});
        const ModListViewData own = BundleParser::ParseMyModList(Json(Json::Array{Json(fields)}).Text());
        ASSERT_EQ(own.ModData.size(), 1u);
        // The player's own mods come as a bare array without page numbers, so the list is always
        // one page.
        EXPECT_EQ(own.PageCount, 1);
        EXPECT_EQ(own.ModData[0]->Status, c.Expected) << c.Status;
        EXPECT_EQ(own.ModData[0]->NonPublishReason, c.Reason) << c.Status;
        EXPECT_EQ(own.ModData[0]->Downloads, 5);
    }
}

TEST(BundleParser, WhatLacksARequiredPartIsRefused) {
    // The last two lack only totalPages and only a description, which shows that neither gets a
    // default.
    for (const char* page : {"{", "[]", R"({"content":[],"number":0})",
                             R"({"content":[{"id":"a","title":"A"}],"number":0,"totalPages":1})"}) {
        EXPECT_THROW(BundleParser::ParseModList(page), JsonError) << page;
    }
    for (const char* dashboard : {R"({"modOfDay":null})", R"({})", R"({"modOfDay":[]})"}) {
        EXPECT_THROW(BundleParser::RarseModOfDay(dashboard), JsonError) << dashboard;
    }
    // The short form accepts this very object, but a full record needs more than these three keys.
    EXPECT_THROW(BundleParser::ParseModData(std::string(R"({"id":"a","title":"A","description":""})")), JsonError);
    EXPECT_THROW(BundleParser::ParseMyModList(R"([{"id":"a"}])"), JsonError);
    EXPECT_THROW(BundleParser::ParseMyModList(R"({"content":[]})"), JsonError);
}

TEST(BundleLoader, AFolderNameIsOnePlainComponent) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"../x", "m1", "_x"}, {"...", "m1", "m1"}, {"a/b\\c:d", "m1", "a_b_c_d"},       {" Tower. ", "m1", "Tower"},
        {"", "../m", "_m"},   {"..", "..", "_"},   {"Line\nBreak", "m1", "Line_Break"},
    };
    // Separators, colons and line breaks turn into underscores, and dots and spaces at the ends
    // are cut: "../x" becomes ".._x" and then "_x". If nothing is left, as with "...", the id is
    // treated the same way, and if that is empty too, the name is "_".
    for (const auto& [name, id, safe] : cases) {
        EXPECT_EQ(BundleLoader::SafeName(name, id), safe) << name;
    }
}

}  // namespace
}  // namespace plonx
