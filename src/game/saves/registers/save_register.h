#pragma once

#include "game/saves/format/save_meta.h"
#include "game/saves/registers/base_save_file_register.h"

namespace engine {
class LaterCapture;
}

namespace plonx {

extern template class BaseSaveFileRegister<SaveMeta>;

/// The player's saves, with the autosaves listed first.
class SaveRegister final : public BaseSaveFileRegister<SaveMeta> {
public:
    SaveRegister();

    std::filesystem::path SaveFolderFullDirectory() const override;
    /// Writes a save, new or in the place of the one of its name, once its preview, begun at the moment that it
    /// saves, has been drawn over the frames that follow; without one if it cannot be read back. The task is the
    /// register's, so that leaving the location meanwhile does not stop it, and a game closed meanwhile still writes
    /// it. `onWritten`, if given, is called once the files are on the disk, even if the task's awaiter has gone.
    Task<std::shared_ptr<SaveMeta>> WriteOnceDrawn(std::shared_ptr<SaveMeta> saveMeta,
                                                   std::shared_ptr<SaveData> saveData,
                                                   std::shared_ptr<LaterCapture> preview, bool replaces,
                                                   std::function<void()> onWritten = {});
    /// The game is closing: the saves whose previews are still being drawn are finished and written at once, and those
    /// whose files are being written are waited for.
    void Dispose();

private:
    /// A save that waits for its preview, then for its files.
    struct PendingWrite {
        std::shared_ptr<SaveMeta> Meta;
        std::shared_ptr<SaveData> Data;
        std::shared_ptr<LaterCapture> Preview;
        bool Replaces = false;
        std::function<void()> OnWritten;
        bool IsDrawn = false;
        /// Set on the file thread.
        std::shared_ptr<std::atomic<bool>> Landed = std::make_shared<std::atomic<bool>>(false);
    };

    /// Takes the next step of the preview, and true once it is done, whether or not it could be read back.
    static bool DrawPreview(PendingWrite& write);

    void UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table& table) override;

    std::vector<std::shared_ptr<PendingWrite>> _pending;
};

}  // namespace plonx
