/*
 * Defines how a mod record is saved and holds the pictures cached for each mod id. Saving and
 * loading share one `Members` function, so both directions use the same keys. The picture cache is
 * a map in which a missing picture is a null pointer.
 */
#include "game/online/mods/mod_data.h"

#include <optional>
#include <stdexcept>

namespace plonx {
namespace {

/// Writes an empty text as null, and reads null as empty.
void NullableText(Archive& saved, std::string_view key, std::string& text) {
    // Null and empty are one state here: "" is written as null, and reading null clears whatever
    // `text` held.
    std::optional<std::string> value;
    if (!saved.IsReading() && !text.empty()) {
        value = text;
    }
    saved(key, value);
    if (saved.IsReading()) {
        text = value.value_or(std::string());
    }
}

}  // namespace

// The keys are the format of the register file, so renaming one loses that field from registers
// already saved. The archive path is among them, and without it an installed mod's file could not
// be found after a restart.
void ModData::Members(Archive& saved) {
    NullableText(saved, "Id", Id);
    NullableText(saved, "Name", Name);
    NullableText(saved, "Label", Label);
    NullableText(saved, "Description", Description);
    NullableText(saved, "ScreenPath", ScreenPath);
    NullableText(saved, "ReleaseDate", ReleaseDate);
    NullableText(saved, "UpdateDate", UpdateDate);
    NullableText(saved, "UpdateDescription", UpdateDescription);
    NullableText(saved, "Size", Size);
    NullableText(saved, "AuthorId", AuthorId);
    saved("Downloads", Downloads);
    NullableText(saved, "ArchivePath", _archivePath);
    NullableText(saved, "Version", Version);
    NullableText(saved, "LoadLink", LoadLink);
    saved("Status", Status);
    NullableText(saved, "UnblockDescription", UnblockDescription);
    NullableText(saved, "NonPublishReason", NonPublishReason);
}

// Strict on duplicates: callers that may meet a known id check `HasEntry` first or use
// `AddOrUpdate`.
void SpriteProvider::Add(ModSpriteData data) {
    if (HasEntry(data.ID)) {
        throw std::invalid_argument("The pictures of this mod are cached already");
    }
    // The key gets its own copy, because `data` is moved from in the same call.
    std::string id = data.ID;
    _entries.emplace(std::move(id), std::move(data));
}

void SpriteProvider::AddOrUpdate(ModSpriteData data) {
    std::string id = data.ID;
    _entries.insert_or_assign(std::move(id), std::move(data));
}

SpritePtr SpriteProvider::GetIcon(const std::string& id) const {
    const auto entry = _entries.find(id);
    return entry == _entries.end() ? nullptr : entry->second.IconSprite;
}

// Null means either that the id is unknown or that its entry has no screenshot yet; `HasEntry`
// tells the two apart.
SpritePtr SpriteProvider::GetScreen(const std::string& id) const {
    const auto entry = _entries.find(id);
    return entry == _entries.end() ? nullptr : entry->second.ScreenSprite;
}

void SpriteProvider::UpdateIcon(const std::string& id, SpritePtr sprite) {
    if (const auto entry = _entries.find(id); entry != _entries.end()) {
        entry->second.IconSprite = std::move(sprite);
    }
}

// An unknown id is ignored and no entry is created, so the picture is dropped unless the id was
// added before.
void SpriteProvider::UpdateScreen(const std::string& id, SpritePtr sprite) {
    if (const auto entry = _entries.find(id); entry != _entries.end()) {
        entry->second.ScreenSprite = std::move(sprite);
    }
}

// Needs both pictures as well as the same version: an entry added with only a screenshot is not
// valid until its icon is set.
bool SpriteProvider::IsValidVersion(const std::string& id, const std::string& version) const {
    const auto entry = _entries.find(id);
    return entry != _entries.end() && entry->second.Version == version && entry->second.IconSprite &&
           entry->second.ScreenSprite;
}

}  // namespace plonx
