#include "game/saves/registers/save_register.h"

#include <algorithm>

namespace plonx {

SaveRegister::SaveRegister() {
    ListAtOnce();
}

std::filesystem::path SaveRegister::SaveFolderFullDirectory() const {
    return FileIoUtil::CurrentDataPath() / "SaveData";
}

void SaveRegister::UpdateMetaDataList(std::vector<std::shared_ptr<SaveMeta>>& list, const Table&) {
    std::ranges::stable_partition(list, &SaveMeta::IsAutoSave);
}

}  // namespace plonx
