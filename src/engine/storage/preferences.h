#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlast the run. They live in memory, and are written out soon after a change and at the end of
/// the run. A key holds one integer, float or text: asking for another type gives the fallback.
class Preferences {
public:
    /// In the data folder. A damaged one is set aside under this name plus ".damaged".
    static constexpr std::string_view FileName = "preferences.json";
    /// How long changes are gathered before they are written, in seconds of real time.
    static constexpr float WriteDelay = 0.5f;

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The text without a copy, for a question asked every frame; empty for a key that holds none. It is valid until
    /// the next change of a preference.
    static std::string_view ViewString(std::string_view key);

    /// Setting the value that a key already has writes nothing.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Starts writing the changes now, without the delay.
    static void Flush();
};

}  // namespace engine
