#include "game/saves/registers/save_register.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/graphics_device.h"
#include "engine/storage/file_queue.h"

namespace plonx {

SaveRegister::SaveRegister() {
    ListAtOnce();
}

std::filesystem::path SaveRegister::SaveFolderFullDirectory() const {
    return FileIoUtil::CurrentDataPath() / "SaveData";
}

Task<std::shared_ptr<SaveMeta>> SaveRegister::WriteOnceDrawn(std::shared_ptr<SaveMeta> saveMeta,
                                                             std::shared_ptr<SaveData> saveData,
                                                             std::shared_ptr<LaterCapture> preview, bool replaces,
                                                             std::function<void()> onWritten) {
    const auto write = std::make_shared<PendingWrite>(std::move(saveMeta), std::move(saveData), std::move(preview),
                                                      replaces, std::move(onWritten));
    _pending.push_back(write);
    // A wait begun between frames ends in the next one, which would then draw a part as well as pay for the copies.
    co_await NextFrame();
    do {
        co_await NextFrame();
    } while (!DrawPreview(*write));
    write->IsDrawn = true;
    std::shared_ptr<SaveMeta> written;
    try {
        written = co_await WriteSaveFile(write->Meta, std::move(write->Data), write->Replaces, write->Landed);
    } catch (...) {
        std::erase(_pending, write);
        throw;
    }
    std::erase(_pending, write);
    if (write->OnWritten) {
        write->OnWritten();
    }
    co_return written;
}

void SaveRegister::Dispose() {
    // No frame is left to draw the rest of a preview in, nor to wait for the file thread in.
    for (const std::shared_ptr<PendingWrite>& write : std::exchange(_pending, {})) {
        if (write->IsDrawn) {
            FileQueue::RunNow([] {});
        } else {
            write->Preview->FinishDrawing();
            DrawPreview(*write);
            *write->Landed = WriteAtOnce(write->Meta, std::move(write->Data), write->Replaces);
        }
        if (*write->Landed && write->OnWritten) {
            write->OnWritten();
        }
    }
}

bool SaveRegister::DrawPreview(PendingWrite& write) {
    try {
        if (!write.Preview->Advance()) {
            return false;
        }
        write.Meta->PreviewTexture = SavableTexture2D(write.Preview->Picture());
    } catch (const std::runtime_error& error) {
        // The scene matters more than its picture: the save lands without one.
        Log::Error("The preview of \"{}\" is left out: {}", write.Meta->Name, error.what());
    }
    return true;
}

void SaveRegister::UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table&) {
    std::ranges::stable_partition(list, &SaveMeta::IsAutoSave);
}

}  // namespace plonx
