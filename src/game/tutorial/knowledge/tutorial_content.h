#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/textures/sprite.h"

namespace plonx {

/// The knowledge base's topics. A folder's type is its place in the list of folders.
enum class TutorialType { Library = 0, Locations = 1, ObjectMenu = 2, Settings = 3, Tools = 4, Howto = 5, Empty = 6 };

enum class LanguageTutorial { English = 0, Poland = 1, Russian = 2 };

struct TutorialNameTypeExtenstion {
    /// The folder's caption. Throws `std::out_of_range` for a value without one.
    static std::string GetName(TutorialType type);
};

/// One page in one language.
struct TutorialAssetObject {
    LanguageTutorial Language = LanguageTutorial::English;
    TutorialType Type = TutorialType::Library;
    /// Words joined by "_".
    std::string Name;
    /// The page as wiki-style HTML.
    std::string RowContent;
};

struct TutorialAssetContainer {
    LanguageTutorial Language = LanguageTutorial::English;
    std::vector<TutorialAssetObject> Content;
};

/// Every language lists the same pages, in the same order once sorted by type.
struct TutorialAssetContainerList {
    std::map<LanguageTutorial, TutorialAssetContainer> tutorialAssetContainers;
};

using TutorialContentsPtr = std::shared_ptr<const TutorialAssetContainerList>;

/// The pictures that the animations were packed from. Nothing reads them while the game runs.
struct SpriteGifPackData {
    std::vector<engine::SpritePtr> spritesToPack;
};

// The knowledge base as a tree of folders and pages, as it is written. The windows read the flat lists above.

enum class ItemType { Folder = 0, Item = 1 };

struct AssetType {
    std::string Title;
    std::string FullPath;
    ItemType Class = ItemType::Item;

    bool operator==(const AssetType&) const = default;
};

struct BaseTutorialAsset {
    virtual ~BaseTutorialAsset() = default;
    AssetType Meta;
};

struct TutorialAsset final : BaseTutorialAsset {
    std::string Content;
};

struct HierarchyTutorialAsset final : BaseTutorialAsset {
    std::vector<std::shared_ptr<BaseTutorialAsset>> Children;
};

struct FolderAssetContainer {
    std::vector<std::shared_ptr<BaseTutorialAsset>> Content;
};

/// Capitals of the letters of the three languages.
std::string UpperCase(std::string_view text);
/// What a page is opened by: its name with spaces for "_", in capitals.
std::string TutorialDisplayName(std::string_view name);

}  // namespace plonx
