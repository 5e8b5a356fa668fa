#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

/// Capitals of the letters of the three languages.
std::string UpperCase(std::string_view text);
/// What a page is opened by: its name with spaces for "_", in capitals.
std::string TutorialDisplayName(std::string_view name);

}  // namespace plonx
