/*
 * Checks that PreloaderScene unpacks its archive into the player's data folder one file a frame,
 * and that it reports an archive it can't use. Both archived files end up at the same path "a", so
 * the text found there tells which one was written last.
 */
#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "game/app/startup/preloader_scene.h"
#include "harness/ui_stage.h"

namespace plonx {
namespace {

/// Holds the folder "d/", and "d/a" and "e/a" with the texts "first" and "second".
std::string ArchiveBytes() {
    const std::vector<std::uint8_t> bytes = DecodeBase64(
        "UEsDBBQAAAAAAPeSml0AAAAAAAAAAAAAAAACAAAAZC9QSwMEFAAAAAAA95KaXVfucZIFAAAABQAAAAMAAABkL2FmaXJzdFBLAwQUAAAAAAD3"
        "kppdaREftgYAAAAGAAAAAwAAAGUvYXNlY29uZFBLAQIUAxQAAAAAAPeSml0AAAAAAAAAAAAAAAACAAAAAAAAAAAAEAD9QQAAAABkL1BLAQIU"
        "AxQAAAAAAPeSml1X7nGSBQAAAAUAAAADAAAAAAAAAAAAAACAASAAAABkL2FQSwECFAMUAAAAAAD3kppdaREftgYAAAAGAAAAAwAAAAAAAAAA"
        "AAAAgAFGAAAAZS9hUEsFBgAAAAADAAMAkgAAAG0AAAAAAA==");
    // Built from iterators, so zero bytes inside the archive do not cut the text short.
    return {bytes.begin(), bytes.end()};
}

class PreloaderSceneTest : public UiStage {
protected:
    void OpenWith(const std::optional<std::string>& archive) {
        Open([&](UiBuilder host) {
            widgets::AddWindow<PreloaderScene>(host, "Preloader").Get<PreloaderScene>()._text = archive;
        });
    }

    std::optional<std::string> Extracted() const { return ReadFile(_player.DataFolder() / "a"); }

    LogCapture _log;
};

TEST_F(PreloaderSceneTest, UnpacksOneFileInEachFrameOverWhatIsThere) {
    OpenWith(ArchiveBytes());
    _player.RunFrames(2);
    EXPECT_EQ(_log.Count("Extracted: " + (_player.DataFolder() / "a").string()), 2);

    // "second" is on disk by now. Init writes the first file at once, replacing it, and leaves the
    // other to the next frame; the folder entry takes no frame of its own.
    Find<PreloaderScene>().Init();
    EXPECT_EQ(Extracted(), "first");
    _player.RunFrames(1);
    EXPECT_EQ(Extracted(), "second");
}

// A missing archive gives a log line, a damaged one an error, and neither leaves a file behind.
TEST_F(PreloaderSceneTest, AMissingOrDamagedArchiveIsLogged) {
    OpenWith(std::nullopt);
    EXPECT_EQ(_log.Count("TextAsset is null."), 1);

    Find<PreloaderScene>()._text = "not an archive";
    Find<PreloaderScene>().Init();
    _player.RunFrames(2);
    EXPECT_EQ(Errors::Take(), 1);
    EXPECT_EQ(Extracted(), std::nullopt);
}

}  // namespace
}  // namespace plonx
