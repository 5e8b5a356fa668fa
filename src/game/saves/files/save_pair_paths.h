#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plonx {

inline constexpr std::string_view MetaExtension = ".sm";
inline constexpr std::string_view DataExtension = ".sd";

/// The two files of a save, and the ways to write them so that no failure leaves halves of different saves together.
/// The operations block, throw on failure, and may run on any thread.
struct SavePairPaths {
    std::filesystem::path Meta;
    std::filesystem::path Data;

    /// Throws std::invalid_argument for a name that would lead out of the folder.
    SavePairPaths(const std::filesystem::path& folder, const std::string& name);

    /// Writes a new save, in place of a lone half if there is one. It never overwrites a whole save, and leaves neither
    /// half behind when it fails.
    void Create(std::string_view metaText, std::string_view dataText) const;

    /// Writes both halves under other names, and only then renames them over the old ones: data first.
    void Replace(std::string_view metaText, std::string_view dataText) const;

    /// Completes every replacement in the folder that stopped between its two renames, and clears away the others.
    static void SettleReplacements(const std::filesystem::path& folder);

private:
    void SettleReplacement() const;
};

}  // namespace plonx
