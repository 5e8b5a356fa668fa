/*
 * Checks how a single record file is loaded, written and requested over HTTP, and how a new file
 * is made in a folder. The file object holds the last record that loaded, and the tests look at it
 * after a failure to see that it stayed.
 */
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "game/saves/files/save_file.h"
#include "game/saves/format/json_constants.h"
#include "game/saves/format/save_meta.h"
#include "harness/finish.h"
#include "harness/loopback_server.h"

namespace plonx {
namespace {

TEST(SaveFile, AFailedLoadKeepsTheRecordAndOnlyDamageIsLogged) {
    Runtime runtime;
    SaveFile<SaveMeta> file(JsonConstants::DefaultSettings, FileIoUtil::CurrentDataPath() / "Town.v2.sm");
    // The three leading bytes are a UTF-8 byte order mark, which must not stop the text from being
    // read.
    WriteFile(file.FilePath(), "\xEF\xBB\xBF{\"Name\":\"Town\"}");
    ASSERT_TRUE(Finish(runtime, file.TryLoadDataOffThreadAsync()));
    EXPECT_EQ(file.FileData()->Name, "Town");
    ASSERT_TRUE(file.TryLoadData());
    // Kept as a pointer, since a failed load must leave this very record in place and not an equal
    // one.
    const std::shared_ptr<SaveMeta> loaded = file.FileData();
    EXPECT_EQ(file.FileName(), "Town.v2");

    // Each of the three ways of loading logs the same.
    const std::pair<const char*, int> cases[] = {
        {nullptr, 0}, {"", 0}, {"{", 3}, {"null", 3}, {R"({"IsPreset":1})", 3}};
    // A null text stands for a missing file, which logs nothing. The counts are for three loads:
    // damaged text gives 3 errors, and an empty file gives no error but 3 warnings.
    for (const auto& [text, errors] : cases) {
        text ? WriteFile(file.FilePath(), text) : file.DeleteFile();
        const LogCapture log;
        EXPECT_FALSE(file.TryLoadData());
        EXPECT_FALSE(Finish(runtime, file.TryLoadDataAsync()));
        EXPECT_FALSE(Finish(runtime, file.TryLoadDataOffThreadAsync()));
        EXPECT_EQ(file.FileData(), loaded);
        EXPECT_EQ(log.Count(LogLevel::Error), errors);
        EXPECT_EQ(log.Count(LogLevel::Warning), text && *text == '\0' ? 3 : 0) << (text ? text : "missing");
    }
}

TEST(SaveFile, AFailedWriteFailsTheTask) {
    Runtime runtime;
    const auto folder = FileIoUtil::CurrentDataPath() / "Folder";
    SaveFile<SaveMeta> file(JsonConstants::DefaultSettings, folder / "Town.sm");
    file.SetFileData(std::make_shared<SaveMeta>());

    WriteFile(folder, "in the way");
    EXPECT_THROW(Finish(runtime, file.SaveDataAsync()), std::filesystem::filesystem_error);

    RemoveFile(folder);
    // The same object can write once the path is free, so the failure has left nothing behind in
    // it.
    Finish(runtime, file.SaveDataAsync());
    EXPECT_TRUE(file.TryLoadData());
}

TEST(SaveFile, APathInUrlFormIsRequested) {
    Runtime runtime;
    // The replies are served in turn, one to each load. The last carries readable JSON under
    // status 404 and must still be refused, so the name stays "B".
    const LoopbackServer server({{.Body = R"({"Name":"A"})"}, {.Body = R"({"Name":"B"})"}, {404, R"({"Name":"C"})"}});
    SaveFile<SaveMeta> file(JsonConstants::DefaultSettings, server.Url("/Presets/Town.sm"));
    const LogCapture log;

    EXPECT_TRUE(file.TryLoadData());
    EXPECT_TRUE(Finish(runtime, file.TryLoadDataAsync()));
    EXPECT_FALSE(Finish(runtime, file.TryLoadDataAsync()));
    EXPECT_EQ(file.FileData()->Name, "B");
}

TEST(FileIoUtil, CreatingAFileNeverTouchesAnExistingOneOrLeavesTheFolder) {
    EXPECT_TRUE(FileIoUtil::GetFilesFromFolder("Saves").empty());
    const auto path = FileIoUtil::CreateFileInFolder("Saves", "A", ".sm");
    ASSERT_TRUE(path);
    WriteFile(*path, "kept");

    EXPECT_EQ(FileIoUtil::CreateFileInFolder("Saves", "A", ".sm"), std::nullopt);
    // The length is that of "kept": the refused creation has not emptied the file.
    EXPECT_EQ(FileIoUtil::GetFileInfo(*path).Length, 4U);
    EXPECT_THROW(FileIoUtil::CreateFileInFolder("Saves", "../A", ".sm"), std::invalid_argument);
}

}  // namespace
}  // namespace plonx
