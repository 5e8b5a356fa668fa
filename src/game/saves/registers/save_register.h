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
    /// register's, so that leaving the location meanwhile does not stop it.
    Task<std::shared_ptr<SaveMeta>> WriteOnceDrawn(std::shared_ptr<SaveMeta> saveMeta,
                                                   std::shared_ptr<SaveData> saveData,
                                                   std::shared_ptr<LaterCapture> preview, bool replaces);

private:
    void UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table& table) override;
};

}  // namespace plonx
