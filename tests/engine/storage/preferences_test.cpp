/*
 * Runs an engine on a temporary folder, changes what is stored there, starts it again on the same
 * folder and checks what comes back. The fixture supplies the folder and the restart, and serves
 * both suites through two aliases. A test begins with a runtime already open on the folder, so
 * files written by hand are put in place before the first read or are followed by another restart.
 * Damaged files are checked both by the values read and by what is logged.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"

namespace engine {
namespace {

/// A data folder on which the game can be started again and again.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() { Restart(); }

    void Restart() {
        // The old runtime is destroyed before the next is built, so there are never two at once;
        // on the first call, from the constructor, there is none yet.
        Run.reset();
        Run.emplace();
        Storage::Open(Folder.Path());
    }

    // Declared before the runtime and so destroyed after it: the folder is still there while the
    // runtime shuts down.
    TemporaryFolder Folder;
    std::optional<Runtime> Run;
};

using PreferencesTest = DataFolderTest;
using SettingsFileTest = DataFolderTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("scale", 2);
    Preferences::SetString("name", "é\"\n");
    Preferences::SetInt("changed", 1);
    Preferences::SetString("changed", "");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("scale"), 2);
    // Reading a value as another type than it was last set with gives the fallback, here 9, and
    // not a converted 2.
    EXPECT_EQ(Preferences::GetInt("scale", 9), 9);
    EXPECT_EQ(Preferences::GetString("name"), "é\"\n");
    EXPECT_EQ(Preferences::GetInt("changed", 9), 9);
    EXPECT_EQ(Preferences::GetString("changed", "fallback"), "");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(PreferencesTest, AChangeIsWrittenSoonAndAnEqualValueNever) {
    const auto file = Folder / Preferences::FileName;
    for (int value = 1; value <= 2; ++value) {
        Preferences::SetInt("count", value);
        Run->RunFor(2 * Preferences::WriteDelay);
        EXPECT_TRUE(FileExists(file));
        // Taken away in each round, so that the next check can only be met by a new write.
        RemoveFile(file);
    }

    // The value is 2 already, so neither the flush nor the restart brings back the removed file.
    Preferences::SetInt("count", 2);
    Preferences::Flush();
    Restart();
    EXPECT_FALSE(FileExists(file));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const LogCapture log;
    // The text breaks off within its second entry. The complete entry before it is dropped too, so
    // "count" is unknown and not 4.
    WriteFile(Folder / Preferences::FileName, R"([{"key":"count","int":4},{"ke)");

    EXPECT_FALSE(Preferences::HasKey("count"));
    Preferences::SetInt("count", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("preferences.json is damaged, and is set aside as preferences.json.damaged"));
    EXPECT_EQ(ReadFile(Folder / "preferences.json.damaged"), R"([{"key":"count","int":4},{"ke)");
}

TEST_F(PreferencesTest, TheLogSaysSoWhenADamagedFileCannotBeSetAside) {
    // A file inside makes the target name a folder that is not empty, onto which no file can be
    // renamed.
    WriteFile(Folder / "preferences.json.damaged" / "in the way", "");
    WriteFile(Folder / Preferences::FileName, "[{");
    const LogCapture log;
    Restart();

    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_TRUE(log.Contains("preferences.json is damaged, and cannot be set aside"));
    EXPECT_FALSE(log.Contains("is set aside as"));
}

TEST_F(SettingsFileTest, SettingsAreEmptyUnlessTheFileGivesThem) {
    WriteFile(Folder / SettingsFile::FileName, R"({"ServerRoot":"https://example.org","Level":2})");
    EXPECT_EQ(SettingsFile::Get("ServerRoot"), "https://example.org");
    EXPECT_EQ(SettingsFile::Get("Level"), "2");
    EXPECT_EQ(SettingsFile::Get("Other"), "");

    const LogCapture log;
    // The error is logged once, but must not quote the text of the file.
    WriteFile(Folder / SettingsFile::FileName, R"({"ServerRoot":"secret)");
    Restart();
    EXPECT_EQ(SettingsFile::Get("ServerRoot"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(SettingsFileTest, TheCipherKeyIsTheSettingOrAPrivateRandomOne) {
    using std::filesystem::perms;
    const auto keyFile = Folder / SettingsFile::CipherKeyFileName;
    const std::vector<std::uint8_t> made = SettingsFile::CipherKey();
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    Restart();
    EXPECT_EQ(SettingsFile::CipherKey(), made);
    // A restart keeps the key, but once its file is gone a new random one is made.
    RemoveFile(keyFile);
    Restart();
    EXPECT_NE(SettingsFile::CipherKey(), made);

    SettingsFile::Override(SettingsFile::CipherKeySetting, EncodeBase64(made));
    EXPECT_EQ(SettingsFile::CipherKey(), made);
    // An override that cannot serve as a key throws, rather than falling back on the key in the
    // file.
    SettingsFile::Override(SettingsFile::CipherKeySetting, "c2hvcnQ=");
    EXPECT_THROW(SettingsFile::CipherKey(), std::invalid_argument);
}

}  // namespace
}  // namespace engine
