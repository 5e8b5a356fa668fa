#include "game/saves/registers/save_register.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/graphics_device.h"

namespace plonx {

SaveRegister::SaveRegister() {
    ListAtOnce();
}

std::filesystem::path SaveRegister::SaveFolderFullDirectory() const {
    return FileIoUtil::CurrentDataPath() / "SaveData";
}

Task<std::shared_ptr<SaveMeta>> SaveRegister::WriteOnceDrawn(std::shared_ptr<SaveMeta> saveMeta,
                                                             std::shared_ptr<SaveData> saveData,
                                                             std::shared_ptr<LaterCapture> preview, bool replaces) {
    // A wait begun between frames ends in the next one, which would then draw a part as well as pay for the copies.
    co_await NextFrame();
    for (bool drawn = false; !drawn;) {
        co_await NextFrame();
        try {
            drawn = preview->Advance();
        } catch (const std::runtime_error& error) {
            // The scene matters more than its picture: the save lands without one.
            Log::Error("The preview of \"{}\" is left out: {}", saveMeta->Name, error.what());
            break;
        }
        if (drawn) {
            saveMeta->PreviewTexture = SavableTexture2D(preview->Picture());
        }
    }
    if (replaces) {
        co_return co_await ReplaceSaveFile(std::move(saveMeta), std::move(saveData));
    }
    co_return co_await CreateSaveFile(std::move(saveMeta), std::move(saveData));
}

void SaveRegister::UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table&) {
    std::ranges::stable_partition(list, &SaveMeta::IsAutoSave);
}

}  // namespace plonx
