/*
 * Turns the game server's JSON answers into mod records and pages of them. The readers build on
 * one another: `ReadShort` takes the fields of a store listing, `ReadFull` adds the details, and
 * `ParseMyMod` adds what only the author sees. Problems surface as exceptions, so one malformed
 * mod fails the whole page it is on.
 */
#include "game/online/mods/bundle_parser.h"

#include <limits>

#include <fmt/format.h>

#include "engine/storage/date_time.h"
#include "game/common/utilities/format_extensions.h"

namespace plonx {
namespace {

using engine::Json;
using engine::JsonError;

// Checks presence only: a null value passes and is left to the caller. The reference points into
// `node`, which must outlive it.
const Json& Required(const Json& node, std::string_view key) {
    const Json* value = node.Find(key);
    if (!value) {
        throw JsonError(fmt::format("A mod lacks its \"{}\"", key));
    }
    return *value;
}

const Json& RequiredObject(const Json& node, std::string_view key) {
    const Json& value = Required(node, key);
    if (!value.IsObject()) {
        throw JsonError(fmt::format("The \"{}\" of a mod is no object", key));
    }
    return value;
}

/// Null reads as empty, as the server's absent texts do.
std::string Text(const Json& value) {
    return value.IsNull() ? std::string() : value.AsString();
}

// Narrows from 64 bits with a check, so 3000000000 throws instead of wrapping to a negative
// number.
int Integer(const Json& value) {
    const std::int64_t number = value.AsInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw JsonError("A number of a mod is out of range");
    }
    return static_cast<int>(number);
}

/// A date comes out as month/day/year hour:minute:second; a text that is no date stays as it came.
std::string DateText(const Json& value) {
    const std::string text = Text(value);
    const std::optional<engine::DateTime> date = engine::DateTime::FromIsoText(text);
    return date ? date->Format("%m/%d/%Y %H:%M:%S") : text;
}

void ReadShort(const Json& node, ModData& mod) {
    if (!node.IsObject()) {
        throw JsonError("A mod is no object");
    }
    mod.Id = Text(Required(node, "id"));
    mod.Name = Text(Required(node, "title"));
    mod.Description = Text(Required(node, "description"));
    // The first key present wins, whatever its value: a null "screenshot" gives an empty path even
    // when "mainScreenshot" is there. With neither key the path stays as it was.
    if (const Json* screenshot = node.Find("screenshot")) {
        mod.ScreenPath = Text(*screenshot);
    } else if (const Json* mainScreenshot = node.Find("mainScreenshot")) {
        mod.ScreenPath = Text(*mainScreenshot);
    }
}

void ReadFull(const Json& node, ModData& mod) {
    ReadShort(node, mod);
    // The record's names differ from the server's: its release date is read from "createdDate" and
    // its update date from "releaseDate".
    mod.ReleaseDate = DateText(Required(node, "createdDate"));
    mod.UpdateDate = DateText(Required(node, "releaseDate"));
    mod.Size = FormatExtensions::FormatFileSize(Required(node, "sizeKb").AsInteger());
    // The revision becomes plain text, 7 giving "7", because versions are stored and compared as
    // strings.
    mod.Version = std::to_string(Required(node, "revision").AsInteger());
    // The array itself is required but may be empty. Only its last note is used, and without a
    // "text" there the update description stays unset.
    const Json::Array& notes = Required(node, "releaseNotes").AsArray();
    if (!notes.empty()) {
        if (const Json* text = notes.back().Find("text")) {
            mod.UpdateDescription = Text(*text);
        }
    }
    if (const Json* author = node.Find("authorId")) {
        mod.AuthorId = Text(*author);
    }
}

// Rejects arrays and bare values here, before the callers look up keys.
Json ParsedObject(std::string_view text) {
    Json root = Json::Parse(text);
    if (!root.IsObject()) {
        throw JsonError("A game-server answer is no object");
    }
    return root;
}

}  // namespace

ModListViewData BundleParser::ParseModList(std::string_view text) {
    const Json root = ParsedObject(text);
    ModListViewData page;
    for (const Json& element : Required(root, "content").AsArray()) {
        page.ModData.push_back(CreateModDataFromShort(element));
    }
    page.CurrentPage = Integer(Required(root, "number"));
    page.PageCount = Integer(Required(root, "totalPages"));
    return page;
}

// The answer carries no paging, so the page count is fixed at 1 and the page number keeps its
// default.
ModListViewData BundleParser::ParseMyModList(std::string_view text) {
    const Json root = Json::Parse(text);
    ModListViewData page{.PageCount = 1};
    for (const Json& element : root.AsArray()) {
        page.ModData.push_back(ParseMyMod(element));
    }
    return page;
}

ModDataPtr BundleParser::ParseModData(const std::string& text) {
    return ParseModData(ParsedObject(text));
}

ModDataPtr BundleParser::ParseModData(const Json& node) {
    auto mod = std::make_shared<ModData>();
    ReadFull(node, *mod);
    return mod;
}

ModDataPtr BundleParser::RarseModOfDay(std::string_view text) {
    // The parsed document is a temporary that lives until the end of this statement, which covers
    // the whole read. Keeping the reference from `RequiredObject` in a variable for a later
    // statement would leave it dangling.
    return CreateModDataFromShort(RequiredObject(ParsedObject(text), "modOfDay"));
}

ModDataPtr BundleParser::CreateModDataFromShort(const Json& node) {
    auto mod = std::make_shared<ModData>();
    ReadShort(node, *mod);
    return mod;
}

// The node needs all the keys of a full mod, plus "installs" and "status".
ModDataPtr BundleParser::ParseMyMod(const Json& node) {
    ModDataPtr mod = ParseModData(node);
    mod->Downloads = Integer(Required(node, "installs"));
    mod->Status = FromString(Text(Required(node, "status")));
    // The reason is required for these two statuses alone; for the others the key is not looked
    // at, so it may be missing.
    if (mod->Status == EntityStatus::Rejected || mod->Status == EntityStatus::Blocked) {
        mod->NonPublishReason = Text(Required(node, "rejectionReason"));
    }
    return mod;
}

// Matching is exact and case-sensitive, so "published" is not `Active` but falls through to
// `PendingApproval`.
EntityStatus BundleParser::FromString(std::string_view status) {
    if (status == "PUBLISHED") {
        return EntityStatus::Active;
    }
    if (status == "IN_REVIEW") {
        return EntityStatus::PendingApproval;
    }
    if (status == "REJECTED") {
        return EntityStatus::Rejected;
    }
    if (status == "BLOCKED") {
        return EntityStatus::Blocked;
    }
    if (status == "HIDDEN") {
        return EntityStatus::Moderation;
    }
    return EntityStatus::PendingApproval;
}

}  // namespace plonx
