#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures/sprite.h"
#include "engine/storage/record.h"
#include "game/common/prelude.h"

namespace plonx {

class SaveData;

/// A mod's state on the game server. One that was never listed as the player's own is `Created`.
enum class EntityStatus { Created = 0, PendingApproval = 1, Moderation = 2, Rejected = 3, Blocked = 4, Active = 5 };

/// What the store's windows read and write of a mod, whatever it came from.
class IModData {
public:
    virtual ~IModData() = default;

    std::string Id;
    /// The mod's title: it also names its folder and its upload's parts.
    std::string Name;
    std::string Description;
    /// Never written to a file.
    SpritePtr Icon;
    /// The screenshot once fetched. Never written to a file.
    SpritePtr Screen;
    /// The media hash of the screenshot on the server.
    std::string ScreenPath;
    std::string ReleaseDate;
    std::string UpdateDate;
    std::string UpdateDescription;
    /// The formatted size.
    std::string Size;
    std::string AuthorId;
    /// Installs, known of the player's own mods only.
    int Downloads = 0;
    /// The absolute path of the installed ".mod" file.
    virtual std::string ArchivePath() const = 0;
    virtual void SetArchivePath(std::string path) = 0;
    /// The revision as decimal text, compared as text.
    std::string Version;
    std::string LoadLink;
    EntityStatus Status = EntityStatus::Created;
    /// The change message sent with an upload of a rejected mod.
    std::string UnblockDescription;
    /// Why a rejected or blocked mod is not published; empty otherwise.
    std::string NonPublishReason;
};

using IModDataPtr = std::shared_ptr<IModData>;

/// A mod's description as the server and the register of installed mods hold it.
class ModData final : public Record, public IModData {
public:
    std::string Label;

    std::string ArchivePath() const override { return _archivePath; }
    void SetArchivePath(std::string path) override { _archivePath = std::move(path); }

    /// In the register's order of keys; absent texts are written as null.
    void Members(Archive& saved) override;

private:
    std::string _archivePath;
};

using ModDataPtr = std::shared_ptr<ModData>;

/// One page of the store's list, in the server's order.
struct ModListViewData {
    std::vector<IModDataPtr> ModData;
    int PageCount = 0;
    int CurrentPage = 0;
};

/// An installed mod unpacked for the object library. One without an icon or a save is not offered there.
struct LibraryModData {
    std::string Title;
    SpritePtr Icon;
    std::shared_ptr<SaveData> Save;
};

/// The pictures of one mod, as fetched for this run. Sprites free their pictures with them.
struct ModSpriteData {
    std::string ID;
    SpritePtr IconSprite;
    SpritePtr ScreenSprite;
    std::string Version;
};

/// The pictures of mods by mod id, kept for the run.
class SpriteProvider {
public:
    bool HasEntry(const std::string& id) const { return _entries.contains(id); }
    /// The id must not be present yet.
    void Add(ModSpriteData data);
    /// Replaces an entry of the same id, and lets its pictures go.
    void AddOrUpdate(ModSpriteData data);
    SpritePtr GetIcon(const std::string& id) const;
    SpritePtr GetScreen(const std::string& id) const;
    /// Nothing for an unknown id.
    void UpdateIcon(const std::string& id, SpritePtr sprite);
    void UpdateScreen(const std::string& id, SpritePtr sprite);
    /// Whether the entry exists, is of this version and has both pictures.
    bool IsValidVersion(const std::string& id, const std::string& version) const;

private:
    std::map<std::string, ModSpriteData, std::less<>> _entries;
};

enum class PrepublishStatus { Unpublished = 0, TemplateCreated = 1, PublishProcess = 2, Published = 3 };

/// The publishing state of one of the player's constructions.
struct PublishingMeta {
    std::string FileName;
    std::string ID;
    std::string Label;
    std::string PatchNotes;
    plonx::PrepublishStatus PrepublishStatus = plonx::PrepublishStatus::Unpublished;
};

}  // namespace plonx
