#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The protected store of an installation's logins: the file "credentials" in the data folder, which only the user
/// may read, written whole at each change, each value enciphered under the installation's key. It is never part of
/// the preferences. A file that cannot be read is logged without its content, and counts as empty.
class CredentialStore {
public:
    static constexpr std::string_view FileName = "credentials";

    /// Nothing for a key that was never stored, or whose value cannot be deciphered.
    static std::optional<std::string> Get(std::string_view key);
    /// Throws a file error if the store cannot be written; the value is then not kept.
    static void Set(std::string_view key, std::string_view value);
    /// Nothing for a key that is not there.
    static void Delete(std::string_view key);
};

}  // namespace engine
